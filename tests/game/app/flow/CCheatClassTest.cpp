// Cheat mode: the code typed through the manager's character event toggles the mode the board reads, and the
// indicator follows the active screen's scene, stays for children in that scene and leaves with the screen.
#include "game/app/flow/CCheatClass.h"

#include "core/animation/IAnimationData.h"
#include "engine/resources/CResource.h"
#include "game/app/play/CNoMoreMoves.h"
#include "game/field/common/CFieldContext.h"
#include "tests/game/app/support/ScreenStage.h"

#include <gtest/gtest.h>

using KW::THolder;

namespace {

const char* kLayouts = "r.CreateModule(\"screen_common\"); Still(r, \"cheat_mode\");"
                       "r.CreateModule(\"main_menu\"); Layout(r, \"hint_nomoves\");";

class CheatMode : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(stage.loaded);
    stage.manager->RegisterScreen("no_more_moves", &CNoMoreMoves::Create);
    stage.manager->RegisterScreen("child", &CNoMoreMoves::Create);
    // Hooked up as the application does.
    stage.manager->GetCharEvent() += KW::CreateDelegate(&cheat, &CCheatClass::OnChar);
    stage.manager->GetScreenCreatedEvent() += KW::CreateDelegate(&cheat, &CCheatClass::OnScreenCreated);
    THolder<KW::IAnimationData> data = KW::HGENS::CResource::GetInstance()->GetAnimationData("screen_common", "cheat_mode");
    ASSERT_TRUE(data);
    cheat.SetIndicator(data->CreateAnimation());
  }
  void TearDown() override {
    // The manager outlives the listener: screens and subscriptions go first.
    stage.manager->DestroyAllScreens();
    KW::RemoveDelegate(stage.manager->GetCharEvent(), KW::CreateDelegate(&cheat, &CCheatClass::OnChar));
    KW::RemoveDelegate(stage.manager->GetScreenCreatedEvent(), KW::CreateDelegate(&cheat, &CCheatClass::OnScreenCreated));
    CFieldContext::Instance().cheatMode = false;
    cheat.SetIndicator({});
  }
  void Type(const std::wstring& text) {
    for (wchar_t c : text) stage.manager->FireChar(c);
  }
  // A screen with a scene of its own, created and activated as the application opens one.
  THolder<KW::IScreen> OpenTopLevel() {
    stage.manager->CreateScreen("no_more_moves", "main_menu.hint_nomoves", {}, "");
    THolder<KW::IScreen> screen = stage.manager->GetTopScreen();
    screen->Activate();
    return screen;
  }
  KW::IScene* IndicatorScene() { return cheat.GetIndicator()->GetScene().Get(); }

  FakeHGE hge;
  stage::Stage stage{hge, kLayouts};
  CCheatClass cheat;
};

TEST_F(CheatMode, TheCodeSwitchesTheModeOnWithTheIndicatorAndAgainOff) {
  THolder<KW::IScreen> screen = OpenTopLevel();
  EXPECT_EQ(IndicatorScene(), nullptr);
  Type(L"Quillbo");
  EXPECT_FALSE(CCheatClass::IsCheatMode());
  Type(L"x");
  EXPECT_TRUE(CCheatClass::IsCheatMode());
  EXPECT_TRUE(CFieldContext::Instance().cheatMode); // the board's keys work now
  EXPECT_EQ(IndicatorScene(), screen->GetScene().Get());
  EXPECT_EQ(cheat.GetIndicator()->GetPosition(), (KW::TPoint<float>{400.f, 300.f}));
  Type(L"Quillbox");
  EXPECT_FALSE(CCheatClass::IsCheatMode());
  EXPECT_EQ(IndicatorScene(), nullptr);
}

TEST_F(CheatMode, AWrongCharacterStartsTheMatchAgainWithoutCountingAsItsStart) {
  for (const wchar_t* typed : {L"QQuillbox", L"quillbox", L"QuillboX", L"Quill box"}) {
    Type(typed);
    EXPECT_FALSE(CCheatClass::IsCheatMode()) << typed;
  }
  Type(L"xQuillbox"); // a wrong start is forgotten
  EXPECT_TRUE(CCheatClass::IsCheatMode());
}

TEST_F(CheatMode, TheIndicatorStaysForAChildAndMovesToTheNextScreenWithAScene) {
  THolder<KW::IScreen> first = OpenTopLevel();
  Type(L"Quillbox");
  ASSERT_EQ(IndicatorScene(), first->GetScene().Get());
  // A child in the same scene.
  stage.manager->CreateAndActivateScreen("child", "main_menu.hint_nomoves", first->GetScene(), "");
  EXPECT_EQ(IndicatorScene(), first->GetScene().Get());
  stage.manager->DestroyScreen("child"); // the child goes; the indicator stays in the shared scene
  ASSERT_EQ(stage.manager->GetTopScreen().Get(), first.Get());
  EXPECT_EQ(IndicatorScene(), first->GetScene().Get());
  // The first screen leaves, and the indicator with it; the next screen takes it into its own scene.
  stage.manager->DestroyAllScreens();
  EXPECT_EQ(IndicatorScene(), nullptr);
  THolder<KW::IScreen> second = OpenTopLevel();
  EXPECT_EQ(IndicatorScene(), second->GetScene().Get());
}

TEST_F(CheatMode, TheModeWorksWithoutAnIndicator) {
  cheat.SetIndicator({});
  OpenTopLevel();
  Type(L"Quillbox");
  EXPECT_TRUE(CCheatClass::IsCheatMode());
}

} // namespace

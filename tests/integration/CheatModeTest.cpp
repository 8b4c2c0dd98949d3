// Cheat mode in the game on the SDL engine with the built pack: the code typed over the main menu shows its
// "select" button, which opens the cheat screen; the level number typed there starts that level, and a level
// without a file starts level 1 without counting the stages before the number typed.
#include "game/app/flow/CCheatClass.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"
#include "tests/integration/GameProcessRun.h"

namespace {

using KW::THolder;

class CheatModeTest : public gameprocess::GameProcessRun {
protected:
  void SetUp() override {
    GameProcessRun::SetUp();
    CPlayerManager::Instance().GetCurrentProfile().mainMenuHintPending = false;
  }
  void TearDown() override {
    CFieldContext::Instance().cheatMode = false;
    GameProcessRun::TearDown();
  }
  ICheatListener* CheatListener() override { return &CCheatClass::Instance(); }

  std::string Top() {
    THolder<KW::IScreen> top = manager->GetTopScreen();
    return top ? top->GetName() : "";
  }
  void OpenMainMenu() {
    manager->CreateScreen(kMainScreen, kMainMenuLayout, {}, "");
    manager->GetTopScreen()->Activate();
    Wait(30);
    Run();
  }
  // From the main menu through "select" and the cheat screen, with the number typed and Enter.
  void ChooseLevel(const char* number) {
    OpenMainMenu();
    THolder<KW::HGENS::CBaseControl> select = manager->GetTopScreen()->FindControl("select");
    ASSERT_TRUE(select);
    ASSERT_TRUE(select->IsVisible());
    const KW::CRect& r = select->GetRect();
    Click({0.5f * static_cast<float>(r.left + r.right), 0.5f * static_cast<float>(r.top + r.bottom)});
    Do([] { PushMouse(SDL_MOUSEMOTION, 790, 590); });
    Wait(20);
    Run();
    ASSERT_EQ(Top(), "cheat_screen");
    Do([=] { PushText(number); });
    Wait(2);
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    Wait(40);
    Run();
  }
};

TEST_F(CheatModeTest, TheCodeOpensTheWayFromTheMainMenuIntoTheChosenLevel) {
  OpenMainMenu();
  EXPECT_FALSE(manager->GetTopScreen()->FindControl("select")->IsVisible());
  Do([] { PushText("Quillbox"); });
  Wait(2);
  Run();
  ASSERT_TRUE(CFieldContext::Instance().cheatMode);
  manager->DestroyAllScreens();

  struct Case {
    const char* typed;
    int level;
    int stagesBefore; // the stages before the chosen level's own
  };
  // Level 30 opens stage 4; the pack has no level 99, which falls back without counting a stage.
  const Case cases[] = {{"3", 3, 0}, {"30", 30, 3}, {"99", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ChooseLevel(c.typed);
    ASSERT_TRUE(manager->FindScreen(kGameProcessScreen));
    EXPECT_FALSE(manager->FindScreen(kMainScreen));
    const CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
    EXPECT_EQ(profile.counters[PROFILE_LEVEL], c.level);
    EXPECT_EQ(profile.counters[PROFILE_STAGES], c.stagesBefore);
    ASSERT_NE(CGameField::GetCurrent(), nullptr);
    EXPECT_EQ(CGameField::GetCurrent()->levelNumber, c.level);
    manager->DestroyAllScreens();
  }
  const std::string log = Log();
  EXPECT_NE(log.find("Load level Binary\\level_03"), std::string::npos);
  EXPECT_NE(log.find("Level 99 cannot be played: level 1 starts instead"), std::string::npos);
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
}

} // namespace

// Menu screens on the real screen manager: the confirm, new-player and change-player screens, driven frame by frame.
#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/CChangePlayerMenuScreen.h"
#include "engine/gui/CConfirmMenuScreen.h"
#include "engine/gui/CNewPlayerMenuScreen.h"
#include "engine/gui/StockScreens.h"
#include "engine/screens/CGameManager.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeLayout.h"
#include "tests/engine/support/LayoutScene.h"
#include "tests/engine/support/TestTexts.h"
#include "tests/support/AnimationTestData.h"

#include <functional>
#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

using fake::LayoutScene;

// Runs real menu screens on the real manager, with fake layouts built by recipes that are looked
// up by layout name. A test opens a screen, lets frames pass for its "_show" animation, then
// clicks, types or sets game keys. A chosen button first plays "_hide"; after that the screen
// closes with a result, which the fixture records as "name:result". Names pass between screens and
// the game through game properties, and the confirm and new-player screens open on top of the
// change-player screen and hand control back to it.
void ConfirmLayout(fake::Animation& root) {
  fake::AddControlLook(root, "yes", KW::CRect{300, 350, 380, 380});
  fake::AddControlLook(root, "no", KW::CRect{420, 350, 500, 380});
  for (const char* phrase : {"_phrase_1", "_phrase_2", "_phrase_3"}) root.AddText(phrase);
}

// Holds the manager, the layout scene and the log of closed screens. The mouse coordinates used in
// the tests are points inside the rectangles given in the recipes.
class Menus : public ::testing::Test {
protected:
  void SetUp() override {
    fake::SetMouse(hge, 0, 0);
    hge.allStreamsExist = true; // every menu sound has its file
    manager = CGameManager::GetInstance();
    RegisterStockScreens(*manager);
    // This screen is registered separately because the tests open it by this type name in addition
    // to the stock ones.
    manager->RegisterScreen("change_player_screen", &CChangePlayerMenuScreen::Create);
    // A layout name without a recipe yields no layout, which the test of the missing confirm
    // layout relies on.
    scene->recipes["main_menu.confirm_screen"] = ConfirmLayout;
    scene->recipes["main_menu.newplayer_screen"] = [this](fake::Animation& root) {
      fake::AddControlLook(root, "ok", KW::CRect{360, 400, 440, 430});
      fake::Animation* edit = root.AddElement("_item_edit");
      edit->rect = KW::CRect{250, 300, 550, 330};
      // The edit measures typed characters with this font, so without it no name could be typed.
      edit->AddText("_text", THolder<KW::IFont>(font.Get()));
      edit->AddElement("_item_cursor");
    };
    scene->recipes["main_menu.changeplayer_screen"] = [](fake::Animation& root) {
      root.AddElement("_frame")->AddText("_title");
      fake::AddControlLook(root, "new", KW::CRect{200, 450, 280, 480});
      fake::AddControlLook(root, "ok", KW::CRect{360, 450, 440, 480});
      fake::AddControlLook(root, "remove", KW::CRect{520, 450, 600, 480});
      fake::Animation* list = root.AddElement("_item_listbox");
      list->rect = KW::CRect{250, 150, 550, 250};
      for (int n = 1; n <= 5; ++n) list->AddElement("_text_" + std::to_string(n))->AddText("_text");
      root.AddText("_hint");
    };
    manager->GetScreenClosedEvent() += KW::CreateDelegate(this, &Menus::OnScreenClosed);
  }
  // The screens are destroyed while their manager is still running, and it is shut down
  // afterwards.
  void TearDown() override {
    manager->DestroyAllScreens();
    manager->Shutdown();
  }
  // The owner's part: screens that end with "back", and answered questions, go away.
  void OnScreenClosed(THolder<KW::IScreen> screen) {
    closed.push_back(screen->GetName() + ":" + screen->GetResult());
    // Other results leave the screen in place: a "yes" or "no" opened directly by a test is
    // destroyed by that test, and "new" or "remove" keeps the change-player screen alive for its
    // return.
    if (screen->GetResult() == "back") manager->DestroyScreen(screen->GetName());
  }
  // The new screen is on top right after it is created, which is how it is found. It still has to
  // be activated before frames can drive it.
  THolder<KW::IScreen> Open(const std::string& type, const std::string& layout) {
    manager->CreateScreen(type, layout, THolder<KW::IScene>(scene.Get()), "");
    THolder<KW::IScreen> screen = manager->GetTopScreen();
    screen->Activate();
    return screen;
  }
  void Frames(int n, float dt = 50) {
    for (int i = 0; i < n; ++i) manager->Update(&dt);
  }
  // Hover, press and release take one frame each. The mouse then moves away without a frame, so
  // the screen notices it leaving in the next frame that runs.
  void Click(int x, int y) {
    for (bool left : {false, true, false}) {
      fake::SetMouse(hge, x, y, left);
      Frames(1);
    }
    fake::SetMouse(hge, 0, 0);
  }
  // The flag is set directly in the keyset, so the screen sees a game key rather than a typed
  // character.
  void Press(int gameKey) {
    KW::GetKeyset()->flags[gameKey] = 1;
    Frames(1);
  }
  void Type(const std::wstring& text) {
    for (wchar_t c : text) manager->FireChar(c);
  }
  // How often the game sound of that name started.
  int Played(const std::string& sound) const {
    return hge.CountSound(FakeHGE::SoundKind::Play, "Sound\\" + sound + ".ogg");
  }

  FakeHGE hge;
  THolder<CGameManager> manager;
  THolder<LayoutScene> scene{new LayoutScene};
  THolder<fake::Font> font{new fake::Font};
  std::vector<std::string> closed;
};

TEST_F(Menus, TheConfirmScreenAnswersWithTheButtonClickedAfterItsHide) {
  int hovers = 0;
  // 340 lies within "yes" (300 to 380) and 460 within "no" (420 to 500).
  for (const auto& [x, answer] : {std::pair{340, "yes"}, std::pair{460, "no"}}) {
    closed.clear();
    THolder<KW::IScreen> confirm = Open("confirm_screen", "main_menu.confirm_screen");
    Frames(3); // "_show" played
    Click(x, 360);
    EXPECT_TRUE(closed.empty()); // "_hide" plays first
    Frames(3);
    EXPECT_EQ(closed, std::vector<std::string>{std::string("confirm_screen:") + answer});
    // The fixture destroys a screen just for "back", so this one has to go before the next round
    // opens another of the same name.
    manager->DestroyScreen("confirm_screen");
    // Each answer sounds as the mouse comes over it; the click itself is silent.
    EXPECT_EQ(Played("mouse_over"), ++hovers) << answer;
    EXPECT_EQ(Played("click_menu"), 0) << answer;
  }
}

TEST_F(Menus, TheQuestionShowsThePhrasesTheTextTableHasAndHidesTheOthers) {
  // There is no "confirm_quit_02", so the middle phrase has nothing to show and must be hidden.
  fake::TestTexts texts({{"confirm_quit_01", L"Leave the game?"}, {"confirm_quit_03", L"See you soon."}});
  // The last argument is the stem of the text names: "confirm_quit" with "_01" to "_03" gives the
  // three phrases.
  manager->CreateAndActivateScreen("confirm_screen", "main_menu.confirm_screen", THolder<KW::IScene>(scene.Get()),
                                   "confirm_quit");
  auto* root = static_cast<fake::Animation*>(manager->GetTopScreen()->GetRoot().Get());
  EXPECT_EQ(*root->Text("_phrase_1"), L"Leave the game?");
  EXPECT_EQ(*root->Text("_phrase_3"), L"See you soon.");
  std::vector<bool> shown;
  for (auto& child : root->children)
    if (child->name.rfind("_phrase_", 0) == 0) shown.push_back(child->visible);
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
}

TEST_F(Menus, AConfirmScreenWithoutItsLayoutAnswersNoAndSaysSo) {
  Open("confirm_screen", "main_menu.no_such_layout");
  // No button exists to click, so the answer has to come from the screen itself within these two
  // frames.
  Frames(2);
  EXPECT_EQ(closed, std::vector<std::string>{"confirm_screen:no"});
  EXPECT_TRUE(hge.HasLog("Confirm screen without a layout answers \"no\""));
}

TEST_F(Menus, TheNewPlayerScreenLeavesOnlyWithANameOrThroughEscape) {
  THolder<KW::IScreen> screen = Open("new_player_screen", "main_menu.newplayer_screen");
  auto* page = static_cast<CNewPlayerMenuScreen*>(screen.Get());
  Frames(3);
  THolder<CBaseControl> ok = screen->FindControl("ok");
  EXPECT_FALSE(ok->IsEnabled());
  // Enter must not work round the disabled "ok": with an empty name the screen stays open.
  Press(KW::GAMEKEY_ENTER);
  Frames(4);
  EXPECT_TRUE(closed.empty());
  // Nothing was clicked, so the edit must have the focus from the start to receive these
  // characters.
  Type(L"Ann");
  EXPECT_TRUE(ok->IsEnabled());
  EXPECT_STREQ(page->GetEdit()->GetText(), L"Ann");
  Click(400, 415); // "ok" sounds as the mouse comes over it and as it is clicked
  Frames(4);
  EXPECT_EQ(Played("mouse_over"), 1);
  EXPECT_EQ(Played("click_menu"), 1);
  EXPECT_EQ(closed, std::vector<std::string>{"new_player_screen:back"});
  EXPECT_EQ(KW::GetGameProperties()->GetString("NewPlayerName"), L"Ann");

  closed.clear();
  Open("new_player_screen", "main_menu.newplayer_screen");
  Frames(3);
  Type(L"Bob");
  Press(KW::GAMEKEY_ESCAPE);
  Frames(4);
  EXPECT_EQ(closed, std::vector<std::string>{"new_player_screen:back"});
  // Escape stores an empty name. Without that, "Ann" from the first round would remain and be
  // taken for a new player.
  EXPECT_EQ(KW::GetGameProperties()->GetString("NewPlayerName"), L"");
}

// Starts with the change-player screen already open and shown. The list is empty, and tests add
// the names they need.
class ChangePlayer : public Menus {
protected:
  void SetUp() override {
    Menus::SetUp();
    screen = Open("change_player_screen", "main_menu.changeplayer_screen");
    page = static_cast<CChangePlayerMenuScreen*>(screen.Get());
    Frames(3);
  }
  std::vector<std::wstring> Names() {
    auto& items = page->GetListBox()->GetItems();
    return std::vector<std::wstring>(items.begin(), items.end());
  }
  THolder<KW::IScreen> screen;
  CChangePlayerMenuScreen* page = nullptr;
};

TEST_F(ChangePlayer, AnEmptyListSwitchesOffOkAndRemove) {
  EXPECT_FALSE(screen->FindControl("ok")->IsEnabled());
  EXPECT_FALSE(screen->FindControl("remove")->IsEnabled());
  EXPECT_TRUE(screen->FindControl("new")->IsEnabled());
  page->GetListBox()->AddItem(L"Ann");
  // No frame has run since the name was added, so the button follows the list's change at once.
  EXPECT_TRUE(screen->FindControl("ok")->IsEnabled());
}

TEST_F(ChangePlayer, ANewPlayerIsAppendedAndSelectedAndAKnownOneOnlySelected) {
  page->GetListBox()->AddItem(L"Ann");
  page->GetListBox()->AddItem(L"Bob");
  // Three cases in one run: "Cid" is new and appended, "Ann" is known and only selected, and the
  // empty name stands for leaving through Escape.
  for (const wchar_t* name : {L"Cid", L"Ann", L""}) {
    closed.clear();
    Click(240, 460); // "new" ends the screen in the next frame and opens the new-player screen on top
    Frames(1);
    ASSERT_EQ(closed, std::vector<std::string>{"change_player_screen:new"});
    ASSERT_EQ(manager->GetTopScreen()->GetName(), "new_player_screen");
    Frames(3);
    Type(name);
    // An empty name could not be confirmed with Enter, so that round leaves with Escape.
    Press(*name ? KW::GAMEKEY_ENTER : KW::GAMEKEY_ESCAPE);
    Frames(4);
    // The same screen object must come back on top, not a new one, or the list filled above would
    // be lost.
    ASSERT_EQ(manager->GetTopScreen().Get(), screen.Get());
  }
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Ann", L"Bob", L"Cid"}));
  EXPECT_EQ(page->GetListBox()->GetSelected(), 0); // "Ann" selected again, the empty name changed nothing
}

TEST_F(ChangePlayer, RemovingAsksFirstAndOnlyYesRemoves) {
  for (const wchar_t* name : {L"Ann", L"Bob", L"Cid"}) page->GetListBox()->AddItem(name);
  page->GetListBox()->SetSelected(1);
  Click(560, 460);
  ASSERT_EQ(manager->GetTopScreen()->GetName(), "confirm_screen");
  Frames(3);
  Click(460, 360); // "no"
  Frames(4);
  ASSERT_EQ(manager->GetTopScreen().Get(), screen.Get());
  // Extra frames give the screen time to act on the answer, so a removal after "no" would show up
  // here.
  Frames(2);
  EXPECT_EQ(Names().size(), 3u);
  EXPECT_TRUE(std::find(closed.begin(), closed.end(), "change_player_screen:remove") == closed.end());

  Click(560, 460);
  Frames(3);
  Click(340, 360); // "yes"
  Frames(6);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Ann", L"Cid"}));
  // "Bob" at index 1 was selected and removed, so the selection moves to the item before it, "Ann"
  // at 0.
  EXPECT_EQ(page->GetListBox()->GetSelected(), 0);
  EXPECT_NE(std::find(closed.begin(), closed.end(), "change_player_screen:remove"), closed.end());
}

TEST_F(ChangePlayer, OkLeavesWithTheSelectedNameAndHoveringSetsTheHint) {
  fake::TestTexts texts({{"hint_ok", L"Play"}});
  // The fixture opened its screen before the text table existed, so another one is opened with the
  // table in place.
  screen = Open("change_player_screen", "main_menu.changeplayer_screen");
  page = static_cast<CChangePlayerMenuScreen*>(screen.Get());
  Frames(3);
  page->GetListBox()->AddItem(L"Ann");
  page->GetListBox()->AddItem(L"Bob");
  page->GetListBox()->SetSelected(1);
  auto root = screen->GetRoot();
  fake::SetMouse(hge, 400, 460);
  Frames(1);
  EXPECT_STREQ(root->GetChildText("_hint"), L"Play");
  fake::SetMouse(hge, 0, 0);
  Frames(1);
  // With the mouse off the buttons the hint becomes a single space, not an empty string.
  EXPECT_STREQ(root->GetChildText("_hint"), L" ");
  Click(400, 460);
  Frames(4);
  EXPECT_EQ(closed.back(), "change_player_screen:back");
  // Index 1 is "Bob", so the property takes the selected name, not the first in the list.
  EXPECT_EQ(KW::GetGameProperties()->GetString("PlayerName"), L"Bob");
}

} // namespace

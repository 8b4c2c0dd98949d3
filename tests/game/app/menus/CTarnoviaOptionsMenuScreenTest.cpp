// The options screen and the in-game menu on the real screen manager: the settings they change at once, the keys
// that leave them, and help over the in-game menu.
#include "game/app/play/CInGameMenu.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/screens/CGameManager.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeLayout.h"
#include "tests/engine/support/LayoutScene.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

// The settings and the buttons of both menus, in a row.
void MenuLayout(fake::Animation& root) {
  // Controls are 60 wide and start 80 apart, leaving gaps of 20. "help" is the ninth, so it spans
  // x 640 to 700, which is where the help test clicks; adding a name before it would move it.
  int x = 0;
  for (const char* control : {"fullscreen", "cursor", "music", "volume", "ok", "credits", "resume", "menu", "help"}) {
    fake::AddControlLook(root, control, KW::CRect{x, 500, x + 60, 540});
    x += 80;
  }
}

// Opens either menu on the same layout and logs each closed screen as name and result. A screen
// that ends with "back" is destroyed by the fixture's handler, which uncovers whatever lies below
// it.
class OptionsMenus : public ::testing::Test {
protected:
  void SetUp() override {
    fake::SetMouse(hge, 0, 0);
    KW::GetKeyset()->flags.fill(0); // the key set lives for the whole process
    scene->recipes["main_menu.screen_options"] = MenuLayout;
    manager = CGameManager::GetInstance();
    manager->RegisterScreen("options_screen", &CTarnoviaOptionsMenuScreen::Create);
    manager->RegisterScreen("in_game_menu_screen", &CInGameMenu::Create);
    manager->RegisterScreen("help_screen", [] { return THolder<KW::IScreen>(new FakeScreen); });
    manager->GetScreenClosedEvent() += KW::CreateDelegate(this, &OptionsMenus::OnScreenClosed);
    THolder<KW::CGameProperties> properties = KW::GetGameProperties();
    // The properties are shared by the process, so each test starts from known values. The two
    // volumes differ so that sliders wired the wrong way round would show.
    properties->SetInt("CustomCursor", 0);
    properties->SetInt("MusicVolume", 70);
    properties->SetInt("SoundVolume", 40);
  }
  void TearDown() override {
    manager->DestroyAllScreens();
    manager->Shutdown();
  }
  void OnScreenClosed(THolder<KW::IScreen> screen) {
    closed.push_back(screen->GetName() + ":" + screen->GetResult());
    if (screen->GetResult() == "back") manager->DestroyScreen(screen->GetName());
  }
  // Also used for the in-game menu, so the cast relies on CInGameMenu deriving from the options
  // screen. The plain pointer must not be used once the screen has closed with "back", because the
  // handler destroys it then.
  CTarnoviaOptionsMenuScreen* Open(const std::string& type) {
    manager->CreateAndActivateScreen(type, "main_menu.screen_options", THolder<KW::IScene>(scene.Get()), "");
    auto* screen = static_cast<CTarnoviaOptionsMenuScreen*>(manager->GetTopScreen().Get());
    Frames(4); // "_show" played, the idle step begun
    return screen;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Update receives the address of dt, so a new variable in each round makes every frame start
      // at 50 ms.
      float dt = 50.f;
      manager->Update(&dt);
    }
  }
  // The flag is raised and never lowered here, so the key counts as held for the rest of the test.
  // Five frames, 250 ms, leave time for the screen to close.
  void Press(int gameKey) {
    KW::GetKeyset()->flags[gameKey] = 1;
    Frames(5);
  }

  FakeHGE hge;
  THolder<CGameManager> manager;
  THolder<fake::LayoutScene> scene{new fake::LayoutScene};
  std::vector<std::string> closed;
};

} // namespace

TEST_F(OptionsMenus, TheFullScreenBoxFollowsTheWindowAndSwitchesItAtOnce) {
  // The window state is the reverse of the box: not windowed means full screen, so the box opens
  // checked. It must be set before Open for that first check.
  hge.boolStates[HGE_WINDOWED] = false;
  CTarnoviaOptionsMenuScreen* options = Open("options_screen");
  EXPECT_TRUE(options->GetFullscreenBox()->IsChecked());
  options->GetFullscreenBox()->SetChecked(false);
  // No frame runs in between, so the change must reach the window from within SetChecked.
  EXPECT_TRUE(hge.boolStates[HGE_WINDOWED]);
  // Alt+Enter while the screen is open shows in the box by the next frame.
  hge.boolStates[HGE_WINDOWED] = false;
  Frames(1);
  EXPECT_TRUE(options->GetFullscreenBox()->IsChecked());
  // Bringing the box up to date must not act like a click and switch the window back again.
  EXPECT_FALSE(hge.boolStates[HGE_WINDOWED]);
}

TEST_F(OptionsMenus, TheCursorChoiceTogglesByTheStoredValueAndVolumesApplyWhileChanging) {
  CTarnoviaOptionsMenuScreen* options = Open("options_screen");
  EXPECT_FALSE(options->GetCursorBox()->IsChecked());
  EXPECT_EQ(options->GetMusicSlider()->GetValue(), 70);
  EXPECT_EQ(options->GetVolumeSlider()->GetValue(), 40);
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  options->GetCursorBox()->SetChecked(true);
  EXPECT_EQ(properties->GetInt("CustomCursor"), 1);
  options->GetCursorBox()->SetChecked(false);
  EXPECT_EQ(properties->GetInt("CustomCursor"), 0);
  options->GetMusicSlider()->SetValue(30, false);
  options->GetVolumeSlider()->SetValue(90, false);
  EXPECT_EQ(properties->GetInt("MusicVolume"), 30);
  EXPECT_EQ(properties->GetInt("SoundVolume"), 90);
  // Leaving stores the box's choice.
  options->GetCursorBox()->StoreChecked(true);
  // The property was last read as 0 and is read again only after the screen has closed.
  Press(KW::GAMEKEY_ESCAPE);
  EXPECT_EQ(closed, std::vector<std::string>{"options_screen:back"});
  EXPECT_EQ(properties->GetInt("CustomCursor"), 1);
}

TEST_F(OptionsMenus, EnterLeavesTheOptionsButNotTheInGameMenuWhichLeavesWithEscape) {
  Open("options_screen");
  Press(KW::GAMEKEY_ENTER);
  EXPECT_EQ(closed, std::vector<std::string>{"options_screen:back"});
  closed.clear();
  Open("in_game_menu_screen");
  Press(KW::GAMEKEY_ENTER);
  // Enter had five frames to act and closed nothing, so the same menu is still there for Escape.
  EXPECT_TRUE(closed.empty());
  Press(KW::GAMEKEY_ESCAPE);
  EXPECT_EQ(closed, std::vector<std::string>{"in_game_menu_screen:back"});
}

TEST_F(OptionsMenus, HelpOpensOverTheInGameMenuWhichComesBackWithoutASecondShow) {
  CTarnoviaOptionsMenuScreen* menu = Open("in_game_menu_screen");
  THolder<CBaseControl> help = menu->FindControl("help");
  ASSERT_TRUE(help);
  // The pointer stays on "help" while the button goes up, down and up again, one frame for each
  // state.
  for (bool left : {false, true, false}) {
    fake::SetMouse(hge, 670, 520, left);
    Frames(1);
  }
  // Moves the pointer off the button, so it does not rest on "help" when the menu comes back.
  fake::SetMouse(hge, 0, 0);
  THolder<KW::IScreen> top = manager->GetTopScreen();
  ASSERT_EQ(top->GetName(), "help_screen");
  EXPECT_EQ(top->GetScene().Get(), menu->GetScene().Get());
  fake::Animation* root = scene->roots.back().Get();
  // Counted before help closes and compared afterwards, so the test does not depend on how often
  // "_show" played while the menu opened.
  const auto shows = std::count(root->played.begin(), root->played.end(), "_show");
  static_cast<FakeScreen*>(top.Get())->result = "back";
  // The fake's next update reports that it has finished; with "back" as its result, the fixture's
  // handler then destroys it.
  static_cast<FakeScreen*>(top.Get())->updates = {false};
  Frames(2);
  // The same object has to be on top again, not a second in-game menu.
  EXPECT_EQ(manager->GetTopScreen().Get(), static_cast<KW::IScreen*>(menu));
  EXPECT_EQ(std::count(root->played.begin(), root->played.end(), "_show"), shows);
}

// The main menu on the real screen manager: the result of each item, the new-player prompt, the continue mode
// and the stage map with its pick, all driven frame by frame through the fake engine.
#include "game/app/menus/CMainMenuScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/LayoutElements.h"
#include "engine/gui/StockScreens.h"
#include "engine/screens/CGameManager.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/common/CFieldContext.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeLayout.h"
#include "tests/engine/support/LayoutScene.h"
#include "tests/support/AnimationTestData.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

using fake::LayoutScene;

// Buttons in one column, 40 pixels apart from y 100: play, options, score, help, player, trophy, exit, menu.
const char* const kButtons[] = {"play", "options", "score", "help", "player", "trophy", "exit", "menu", "select"};
// Gives the top of a button from its place in kButtons: "options" has index 1, so 100 + 40 = 140.
// An unlisted name gives -1. The loop bound repeats the array's length, so the two must change
// together.
int ButtonY(const std::string& name) {
  for (int i = 0; i < 9; ++i)
    if (name == kButtons[i]) return 100 + 40 * i;
  return -1;
}

// Holds the menu under test and a log of closed screens. A test usually calls Player, then Open,
// then clicks, and compares the log with the expected results. Visible and State read through the
// menu member, so they need an Open before them.
class MainMenu : public ::testing::Test {
protected:
  void SetUp() override {
    fake::SetMouse(hge, 0, 0);
    // Several tests raise a key flag and leave it up, so the flags are cleared here before the
    // next menu can see them.
    KW::GetKeyset()->flags.fill(0);
    CPlayerManager::Instance() = CPlayerManager();
    auto properties = KW::GetGameProperties();
    // These properties are shared by the process. A high score left over from another test would
    // end the menu with "score" as soon as it idles.
    properties->SetInt("ShowMapScreen", 0);
    properties->SetInt("NewHighScore", 0);
    (*properties)["NewHighScoreName"] = L"";
    manager = CGameManager::GetInstance();
    RegisterStockScreens(*manager);
    manager->RegisterScreen("main_screen", &CMainMenuScreen::Create);
    scene->recipes["main_menu.main_menu"] = [](fake::Animation& root) {
      for (const char* name : kButtons) {
        const int y = ButtonY(name);
        // Each button is 160 by 30 pixels with a gap of 10 below it, so a click aimed at the
        // middle of one cannot touch its neighbour.
        fake::Animation* look = fake::AddControlLook(root, name, KW::CRect{600, y, 760, y + 30});
        if (std::string(name) == "player") look->AddText("_name");
      }
    };
    scene->recipes["main_menu.confirm_screen"] = [](fake::Animation& root) {
      fake::AddControlLook(root, "yes", KW::CRect{300, 350, 380, 380});
      fake::AddControlLook(root, "no", KW::CRect{420, 350, 500, 380});
    };
    manager->GetScreenClosedEvent() += KW::CreateDelegate(this, &MainMenu::OnScreenClosed);
  }
  void TearDown() override {
    manager->DestroyAllScreens();
    manager->Shutdown();
    CPlayerManager::Instance() = CPlayerManager();
    // The field context outlives the fixture: cheat mode left on by a test that stopped early
    // would show the select button in the next one.
    CFieldContext::Instance().cheatMode = false;
  }
  void OnScreenClosed(THolder<KW::IScreen> screen) {
    // Name and result are joined into one string, so a single vector comparison checks which
    // screens closed, how, and in what order.
    closed.push_back(screen->GetName() + ":" + screen->GetResult());
    if (screen->GetResult() == "back") manager->DestroyScreen(screen->GetName());
  }
  // Makes Ann the current player, which has to happen before Open or the new-player screen comes
  // up. The returned reference points into the store, so a test can check later what the menu
  // wrote to the profile. With the hint flag off, no main menu hint is pending.
  CPlayerProfile& Player(int level, int stages) {
    CPlayerManager& store = CPlayerManager::Instance();
    store.AddPlayer(L"Ann");
    store.currentPlayer = L"Ann";
    CPlayerProfile& profile = store.GetProfile(L"Ann");
    profile.counters[PROFILE_LEVEL] = level;
    profile.counters[PROFILE_STAGES] = stages;
    profile.mainMenuHintPending = false;
    return profile;
  }
  // The menu member holds the screen, while the returned plain pointer is only for convenience.
  CMainMenuScreen* Open() {
    manager->CreateScreen("main_screen", "main_menu.main_menu", THolder<KW::IScene>(scene.Get()), "");
    menu = manager->GetTopScreen();
    menu->Activate();
    Frames(4); // "_show", then the first idle step
    return static_cast<CMainMenuScreen*>(menu.Get());
  }
  void Frames(int n, float dt = 50) {
    for (int i = 0; i < n; ++i) manager->Update(&dt);
  }
  // A click takes three frames, button up, down and up again, so that press and release fall in
  // separate updates. At 50 ms a frame it also advances the menu by 150 ms, which counts in the
  // tests that measure time.
  void Click(int x, int y) {
    // The select flag rises with the button and falls with it, as the shell's key feed does.
    for (bool left : {false, true, false}) {
      fake::SetMouse(hge, x, y, left);
      KW::GetKeyset()->flags[KW::GAMEKEY_SELECT] = left;
      Frames(1);
    }
  }
  // Aims at the middle of the button: x 680 lies halfway between 600 and 760, and 15 is half the
  // height. For "play" that is (680, 115).
  void ClickButton(const std::string& name) { Click(680, ButtonY(name) + 15); }
  bool Visible(const std::string& button) { return menu->FindControl(button)->IsVisible(); }
  // Stages count from 1 and the map items from 0, so stage must be at least 1.
  int State(int stage) { return static_cast<CMainMenuScreen*>(menu.Get())->GetMapItems()[stage - 1]->GetState(); }

  FakeHGE hge;
  THolder<CGameManager> manager;
  THolder<LayoutScene> scene{new LayoutScene};
  THolder<KW::IScreen> menu;
  std::vector<std::string> closed;
};

TEST_F(MainMenu, EachItemEndsTheMenuWithItsCommand) {
  // Flags 2 end the menu at once; flags 50 play "_hide" first.
  const struct {
    const char* button;
    // Frames needed after the click: one where the menu ends at once, four (200 ms) where "_hide"
    // has to play first.
    int framesAfter;
  } cases[] = {{"options", 1}, {"player", 1}, {"trophy", 1}, {"score", 4}, {"help", 4}};
  for (const auto& c : cases) {
    Player(3, 0);
    closed.clear();
    Open();
    ClickButton(c.button);
    Frames(c.framesAfter);
    EXPECT_EQ(closed, std::vector<std::string>{std::string("main_screen:") + c.button}) << c.button;
    // Clears the manager so that the next Open finds its own new menu on top.
    manager->DestroyAllScreens();
  }
}

TEST_F(MainMenu, ExitAndEscapeAskFirst) {
  Player(3, 0);
  Open();
  ClickButton("exit");
  EXPECT_EQ(manager->GetTopScreen()->GetName(), "confirm_screen");
  EXPECT_TRUE(closed.empty());
  Frames(3);
  // The point lies inside "yes", which spans x 300 to 380, and well left of "no", which starts at
  // 420.
  Click(340, 360); // "yes"
  Frames(4);
  // The question closes first with its own answer; only then does the menu end with "exit".
  EXPECT_EQ(closed, (std::vector<std::string>{"confirm_screen:yes", "main_screen:exit"}));

  manager->DestroyAllScreens();
  closed.clear();
  Open();
  KW::GetKeyset()->flags[KW::GAMEKEY_ESCAPE] = 1;
  Frames(1);
  EXPECT_EQ(manager->GetTopScreen()->GetName(), "confirm_screen");
}

TEST_F(MainMenu, TheSelectButtonShowsInCheatModeAndOpensTheCheatScreen) {
  // A plain fake is enough here, since only the opening of the screen is tested.
  manager->RegisterScreen("cheat_screen", [] { return THolder<KW::IScreen>(new FakeScreen); });
  // A reference to the shared flag: the menu has to follow each change by the next frame, without
  // being opened again.
  bool& cheatMode = CFieldContext::Instance().cheatMode;
  Player(3, 0);
  Open();
  EXPECT_FALSE(Visible("select"));
  cheatMode = true;
  Frames(1);
  EXPECT_TRUE(Visible("select"));
  ClickButton("select");
  EXPECT_EQ(manager->GetTopScreen()->GetName(), "cheat_screen");
  EXPECT_EQ(manager->GetTopScreen()->GetScene(), menu->GetScene()); // a child over the menu
  manager->DestroyScreen("cheat_screen");
  cheatMode = false;
  Frames(1);
  EXPECT_FALSE(Visible("select"));
}

TEST_F(MainMenu, WithoutAPlayerTheNewPlayerScreenOpensAndItsNameBecomesCurrent) {
  scene->recipes["main_menu.newplayer_screen"] = [](fake::Animation& root) {
    fake::AddControlLook(root, "ok", KW::CRect{360, 400, 440, 430});
    fake::Animation* edit = root.AddElement("_item_edit");
    edit->rect = KW::CRect{250, 300, 550, 330};
    edit->AddText("_text", THolder<KW::IFont>(new fake::Font));
    edit->AddElement("_item_cursor");
  };
  // Player was not called, so the store has no current player when the menu opens.
  Open();
  ASSERT_EQ(manager->GetTopScreen()->GetName(), "new_player_screen");
  Frames(3);
  // Letters arrive as characters through the manager, while Enter is read as a flag of the key
  // set.
  for (wchar_t c : std::wstring(L"Bea")) manager->FireChar(c);
  KW::GetKeyset()->flags[KW::GAMEKEY_ENTER] = 1;
  Frames(5);
  EXPECT_EQ(CPlayerManager::Instance().currentPlayer, L"Bea");
  EXPECT_TRUE(CPlayerManager::Instance().HasPlayer(L"Bea"));
  // Comparing pointers shows that the same menu is back on top, not a newly created one.
  EXPECT_EQ(menu.Get(), manager->GetTopScreen().Get());
  auto* plate = static_cast<fake::Animation*>(FindElement(menu->GetRoot(), "_item_player").Get());
  EXPECT_EQ(*plate->Text("_name"), L"Bea");
}

TEST_F(MainMenu, ANewPlayerGetsTheFirstStageAndPlaysAfterThreeSeconds) {
  CPlayerProfile& profile = Player(0, 0);
  Open();
  ClickButton("play");
  EXPECT_EQ(State(1), CMapItem::kNew);
  EXPECT_TRUE(Visible("menu"));
  for (const char* hidden : {"options", "help", "score", "player", "exit", "trophy"}) EXPECT_FALSE(Visible(hidden));
  Frames(59); // 2950 ms
  EXPECT_TRUE(closed.empty());
  Frames(5); // the timer runs out, then "_hide"
  EXPECT_EQ(closed, std::vector<std::string>{"main_screen:play2"});
  EXPECT_EQ(manager->FindScreen("main_screen").Get(), nullptr); // the menu made way for the game
  EXPECT_EQ(profile.counters[PROFILE_LEVEL], 1); // the game screen is asked for the first level, not level 0
}

TEST_F(MainMenu, AClickOutsideTheMenuButtonStartsAtOnceAndEscapeGoesBackToTheMenu) {
  Player(0, 0);
  Open();
  ClickButton("play");
  // The "menu" button covers x 600 to 760, so this click is far outside it.
  Click(100, 500);
  Frames(3);
  EXPECT_EQ(closed, std::vector<std::string>{"main_screen:play2"});

  manager->DestroyAllScreens();
  closed.clear();
  // The first half started a game, so the level counter is put back to 0 before the menu opens
  // again.
  Player(0, 0);
  Open();
  ClickButton("play");
  KW::GetKeyset()->flags[KW::GAMEKEY_ESCAPE] = 1; // no question in a map mode
  Frames(2);
  EXPECT_EQ(closed, std::vector<std::string>{"main_screen:menu"});
  // Nothing was started: the next "play" is a new game again, with no question about a level in progress.
  EXPECT_EQ(CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL], 0);
}

TEST_F(MainMenu, TheStageMapStartsTheFirstLevelOfTheStagePointedAt) {
  // Stage 3 under columns 100-199, stage 5 (closed with two trophies) under 200-299.
  std::vector<char> bytes(480000, 0);
  // The file is stored column by column, 600 bytes each, so the pixel (x, y) is at x * 600 + y and
  // 800 columns make 480000 bytes. The pointer at (150, 50) reads byte 90050, which is 3; (250,
  // 50) reads byte 150050, which is 5.
  for (int x = 100; x < 300; ++x)
    for (int y = 0; y < 100; ++y) bytes[static_cast<std::size_t>(x) * 600 + y] = x < 200 ? 3 : 5;
  std::ofstream(hge.Resource_MakePath("TarnoviaMap.dat"), std::ios::binary).write(bytes.data(), 480000);
  CPlayerProfile& profile = Player(0, 2);
  profile.counters[PROFILE_TOTAL_SCORE] = 900;
  // Pretends a level was left half-played, so the checks at the end can show that starting a stage
  // drops it along with the old score.
  profile.noLevelInProgress = false;
  profile.savedLevel = "board";
  CMainMenuScreen* screen = Open();
  EXPECT_EQ(State(1), CMapItem::kOpen);
  EXPECT_EQ(State(3), CMapItem::kOpen);
  EXPECT_EQ(State(4), CMapItem::kNone);
  ClickButton("play");
  // The pointer still rests on the "play" button, over a pixel with no stage, so stage 1 is the
  // selection made without pointing.
  EXPECT_EQ(screen->GetSelectedStage(), 1);
  fake::SetMouse(hge, 250, 50); // a closed stage changes nothing
  Frames(1);
  EXPECT_EQ(screen->GetSelectedStage(), 1);
  fake::SetMouse(hge, 150, 50);
  Frames(1);
  EXPECT_EQ(screen->GetSelectedStage(), 3);
  EXPECT_EQ(State(3), CMapItem::kSelected);
  EXPECT_EQ(State(1), CMapItem::kNotSelected);
  Click(150, 50);
  Frames(3);
  EXPECT_EQ(closed, std::vector<std::string>{"main_screen:play2"});
  // Stage 3 begins at level 15, as the table in the last test has it.
  EXPECT_EQ(profile.counters[PROFILE_LEVEL], 15);
  EXPECT_EQ(profile.counters[PROFILE_TOTAL_SCORE], 0);
  EXPECT_TRUE(profile.noLevelInProgress);
  EXPECT_TRUE(profile.savedLevel.empty());
}

TEST_F(MainMenu, WithoutAStageMapFileAClickStartsStageOne) {
  CPlayerProfile& profile = Player(81, 1); // a finished game starts over
  Open();
  ClickButton("play");
  EXPECT_TRUE(hge.HasLog("Stage map"));
  // The same point picked stage 3 in the test with a map file. Here there is no stage to find
  // under it, so the selection stays at 1.
  fake::SetMouse(hge, 150, 50);
  Frames(1);
  EXPECT_EQ(static_cast<CMainMenuScreen*>(menu.Get())->GetSelectedStage(), 1);
  Click(150, 50);
  Frames(3);
  EXPECT_EQ(closed, std::vector<std::string>{"main_screen:play2"});
  EXPECT_EQ(profile.counters[PROFILE_LEVEL], 1);
}

TEST_F(MainMenu, ANewHighScoreEndsTheMenuWithScore) {
  Player(3, 0);
  Open();
  // Set after Open because the menu must notice a score that arrives while it is idle.
  KW::GetGameProperties()->SetInt("NewHighScore", 1200);
  (*KW::GetGameProperties())["NewHighScoreName"] = L"Ann";
  Frames(1);
  // One frame is enough, unlike the "score" button, which plays "_hide" first.
  EXPECT_EQ(closed, std::vector<std::string>{"main_screen:score"});
}

TEST(MainMenuStages, FirstLevels) {
  // Indexed by stage. Stages 0 and 8 lie outside the seven real ones and give 0. Stage 1 starts at
  // level 1 and stage 2 at 7, so the first stage has six levels.
  const int expected[] = {0, 1, 7, 15, 25, 37, 51, 66, 0};
  for (int stage = 0; stage <= 8; ++stage) EXPECT_EQ(CMainMenuScreen::FirstLevelOfStage(stage), expected[stage]);
}

} // namespace

// The game's application: start-up, the gameplay timings, the players block of the settings file, the cursor
// looks and the flow between the screens that exist.
#include "game/app/flow/CApplication.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/scene/CScene.h"
#include "engine/screens/CGameManager.h"
#include "engine/screens/SettingsFile.h"
#include "game/app/flow/GameProcessSettings.h"
#include "game/app/flow/ICheatListener.h"
#include "game/app/play/CInGameMenu.h"
#include "game/app/play/GameMusicBag.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/level/CLevelDescription.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/engine/support/ResourceScript.h"
#include "tests/support/FakeHGE.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using KW::THolder;

namespace {

struct RecordingCheat : ICheatListener {
  std::vector<std::string> calls;
  void OnChar(wchar_t c) override { calls.push_back(std::string("char ") + static_cast<char>(c)); }
  void OnScreenCreated(THolder<KW::IScreen> screen) override { calls.push_back("created " + screen->GetName()); }
  void SetIndicator(KW::CAnimationHandle indicator) override {
    calls.push_back(indicator ? "indicator" : "no indicator");
  }
};

// Two textures: one in module "splash", one elsewhere; the cheat indicator's data.
const char* kScript =
    "r.AddTexture(\"splash_back\"); r.AddTexture(\"menu_back\");"
    "r.AddHGESpriteInfo(\"sb\", 0, 0, 0, 8, 8); r.AddHGESpriteInfo(\"mb\", 1, 0, 0, 8, 8);"
    "r.CreateModule(\"splash\"); r.CreateAnimationData(\"back\"); r.AddNamedPart(\"all\", 0, 100, 1);"
    "r.CreateSpriteObjectData(\"_s\"); r.AddSpriteIDResource(0, 100);"
    "r.CreateModule(\"menu\"); r.CreateAnimationData(\"back\"); r.AddNamedPart(\"all\", 0, 100, 1);"
    "r.CreateSpriteObjectData(\"_s\"); r.AddSpriteIDResource(1, 100);"
    "r.CreateModule(\"screen_common\"); r.CreateAnimationData(\"cheat_mode\"); r.AddNamedPart(\"all\", 0, 100, 0);";

class Application : public ::testing::Test {
protected:
  void SetUp() override {
    CPlayerManager::Instance() = CPlayerManager();
    GameMusicBag() = CWeightedBag();
    hge.AddTexture("Texture\\0.png", 8, 8);
    hge.AddTexture("Texture\\1.png", 8, 8);
    ResourceScript::ServeSource(hge, kScript);
  }
  void TearDown() override { std::filesystem::remove(KW::HGENS::GetSettingsPath("Setting")); }

  FakeHGE hge;
  RecordingCheat cheat;
};

int Loads(const FakeHGE& hge, const std::string& name) {
  return static_cast<int>(std::count(hge.textureLoads.begin(), hge.textureLoads.end(), name));
}

} // namespace

TEST_F(Application, InitHooksTheCheatListenerLoadsTheSplashTexturesAndShowsTheLogosFirst) {
  {
    CApplication app(&hge, &cheat);
    ASSERT_TRUE(app.Init());
    EXPECT_EQ(hge.stringStates[HGE_ICON], "Icon\\102.png");
    // Only the splash module's texture is loaded before the first frame.
    EXPECT_EQ(Loads(hge, "Texture\\0.png"), 1);
    EXPECT_EQ(Loads(hge, "Texture\\1.png"), 0);
    EXPECT_TRUE(app.IsRegistered("splash_screen"));
    EXPECT_TRUE(app.IsRegistered("splash_screen2"));
    THolder<KW::HGENS::CGameManager> manager = KW::HGENS::CGameManager::GetInstance();
    ASSERT_TRUE(manager->GetTopScreen());
    EXPECT_EQ(manager->GetTopScreen()->GetName(), "splash_screen2");
    hge.TypeChar(L'Q');
    // The listener was on the manager before the first screen was made.
    EXPECT_EQ(cheat.calls, (std::vector<std::string>{"indicator", "created splash_screen2", "char Q"}));
    // The bag holds each track once.
    std::vector<int> values;
    for (const auto& entry : GameMusicBag().Available()) values.push_back(entry.value);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
    app.Shutdown();
  }
  EXPECT_EQ(cheat.calls.back(), "no indicator");
}

TEST_F(Application, InitFailsWithoutItsResourcesAndHooksNothing) {
  hge.RemoveFile("Animation\\effects.as");
  CApplication app(&hge, &cheat);
  EXPECT_FALSE(app.Init());
  EXPECT_TRUE(cheat.calls.empty());
  app.Shutdown();
}

TEST_F(Application, TimingsComeFromSettingCfgWithDefaultsAndDividingOnesAtLeastOneMillisecond) {
  struct Case {
    const char* key;
    const char* ini; // nullptr: not in the file
    int expected;
  } cases[] = {
      {"FallTime", nullptr, 250},  {"MoveTime", "0", 1},          {"FalseMoveTime", "-20", 1},
      {"SegmentMoveTime", "40", 40}, {"HintTimeOut", "0", 0},     {"GoldTimeOut", nullptr, 2000},
      {"WhirlWindDegreePerSecond", "90", 90}, {"LetterFlyTime", "0", 1},
  };
  for (const Case& c : cases)
    if (c.ini) hge.SetIni("GameProcess", c.key, c.ini);
  LoadGameProcessSettings();
  EXPECT_EQ(hge.stringStates[HGE_INIFILE], "setting.cfg");
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  for (const Case& c : cases) EXPECT_EQ(properties->GetInt(c.key), c.expected) << c.key;
  for (const GameProcessTiming& timing : kGameProcessTimings) EXPECT_TRUE(properties->Has(timing.key)) << timing.key;
  EXPECT_EQ(hge.logLines, std::vector<std::string>{"setting.cfg: section GameProcess holds times below 0 or not "
                                                   "numbers: FalseMoveTime -20 (1 used)"});
}

// A value that is no number, or a time below 0, gets one log line for the whole file; the rest is read as usual.
TEST_F(Application, BadTimingsInSettingCfgAreLoggedInOneLine) {
  hge.SetIni("GameProcess", "FallTime", "fast");
  hge.SetIni("GameProcess", "HintTimeOut", "-300");
  hge.SetIni("GameProcess", "MoveTime", " 0x20 ");
  hge.SetIni("GameProcess", "GoldTimeOut", "12abc");
  LoadGameProcessSettings();
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  EXPECT_EQ(properties->GetInt("FallTime"), 250);
  EXPECT_EQ(properties->GetInt("HintTimeOut"), 0);
  EXPECT_EQ(properties->GetInt("MoveTime"), 32);
  EXPECT_EQ(properties->GetInt("GoldTimeOut"), 2000);
  EXPECT_EQ(hge.logLines, std::vector<std::string>{"setting.cfg: section GameProcess holds times below 0 or not "
                                                   "numbers: FallTime fast (250 used), HintTimeOut -300 (0 used), "
                                                   "GoldTimeOut 12abc (2000 used)"});
  hge.logLines.clear();
  hge.SetIni("GameProcess", "FallTime", "100");
  hge.SetIni("GameProcess", "HintTimeOut", "100");
  hge.SetIni("GameProcess", "GoldTimeOut", "100");
  LoadGameProcessSettings();
  EXPECT_TRUE(hge.logLines.empty());
}

TEST_F(Application, ThePlayersBlockGoesThroughTheSettingsFile) {
  {
    CApplication app(&hge, nullptr);
    ASSERT_TRUE(app.Init());
    CPlayerManager::Instance().AddPlayer(L"Ann");
    CPlayerManager::Instance().currentPlayer = L"Ann";
    app.Shutdown();
  }
  CPlayerManager::Instance() = CPlayerManager();
  {
    CApplication app(&hge, nullptr);
    ASSERT_TRUE(app.Init());
    EXPECT_TRUE(CPlayerManager::Instance().HasPlayer(L"Ann"));
    EXPECT_EQ(CPlayerManager::Instance().currentPlayer, L"Ann");
    app.Shutdown();
  }
}

TEST_F(Application, ABlockWithAnotherTagIsKeptAsideAndTheGameStartsOnDefaults) {
  const std::string path = KW::HGENS::GetSettingsPath("Setting");
  const std::string bytes("\0\0\0\x28\0\0\0\x3C\0\0\0\x01\0\0\0\0\0\x2F\0\x10\x09\x09\x09", 23);
  {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  {
    CApplication app(&hge, nullptr);
    ASSERT_TRUE(app.Init());
    EXPECT_TRUE(hge.HasLog("Setting file: the players block has the tag 002F0010, not 001F0010"));
    EXPECT_EQ(KW::GetGameProperties()->GetInt("SoundVolume"), 50);
    EXPECT_EQ(KW::GetGameProperties()->GetInt("MusicVolume"), 50);
    EXPECT_TRUE(CPlayerManager::Instance().players.empty());
    app.Shutdown(); // the save writes defaults beside the kept file, not over it
  }
  std::ifstream kept(KW::HGENS::GetSettingsPath("Setting.bad"), std::ios::binary);
  const std::string keptBytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(keptBytes, bytes);
  std::filesystem::remove(KW::HGENS::GetSettingsPath("Setting.bad"));
}

TEST_F(Application, FrameSwitchesTheCursorLookAsTheButtonGoesDownAndUpEvenWithoutACustomCursor) {
  CApplication app(&hge, nullptr);
  ASSERT_TRUE(app.Init());
  EXPECT_FALSE(app.IsCursorReleased());
  app.Frame(10.f);
  EXPECT_TRUE(app.IsCursorReleased());
  hge.SetKeyState(HGEK_LBUTTON, true);
  app.Frame(10.f);
  EXPECT_FALSE(app.IsCursorReleased());
  app.Frame(10.f);
  EXPECT_FALSE(app.IsCursorReleased());
  hge.SetKeyState(HGEK_LBUTTON, false);
  app.Frame(10.f);
  EXPECT_TRUE(app.IsCursorReleased());
  app.Shutdown();
}

namespace {

// The application past its logos, with stand-ins for the screens the game does not have yet.
class Flow : public Application {
protected:
  void SetUp() override {
    Application::SetUp();
    KW::GetKeyset()->flags.fill(0); // the key set lives for the whole process
    ASSERT_TRUE(app.Init());
    manager = KW::HGENS::CGameManager::GetInstance();
    for (const char* standIn : {"main_screen", "game_process_screen"})
      app.RegisterScreen(standIn, [] { return THolder<KW::IScreen>(new FakeScreen); });
    manager->DestroyAllScreens();
  }
  void TearDown() override {
    app.Shutdown();
    Application::TearDown();
  }
  // A stand-in with a scene of its own, as a screen with a layout has.
  FakeScreen* Create(const std::string& type) {
    manager->CreateScreen(type, "", THolder<KW::IScene>(new KW::HGENS::CScene), "");
    return static_cast<FakeScreen*>(manager->GetTopScreen().Get());
  }
  // The screen ends with the result in the next frame.
  void End(FakeScreen* screen, const std::string& result) {
    screen->result = result;
    screen->updates = {false};
    app.Frame(20.f);
  }
  // A press of the key, and the frames for the screen's idle and hide steps.
  void Press(int key) {
    KW::GetKeyset()->flags[key] = 1;
    for (int i = 0; i < 3; ++i) app.Frame(20.f);
  }
  std::vector<std::string> Stack() {
    std::vector<std::string> names;
    for (const char* type : {"game_process_screen", "main_screen", "in_game_menu_screen", "options_screen"})
      if (manager->FindScreen(type)) names.push_back(type);
    return names;
  }

  CApplication app{&hge, nullptr};
  THolder<KW::HGENS::CGameManager> manager;
};

} // namespace

TEST_F(Flow, OptionsOpenOverTheMainMenuInItsSceneAndBackRemovesOnlyThem) {
  FakeScreen* main = Create("main_screen");
  main->Activate();
  End(main, "options");
  THolder<KW::IScreen> options = manager->GetTopScreen();
  ASSERT_EQ(options->GetName(), "options_screen");
  EXPECT_TRUE(options->IsChild());
  EXPECT_EQ(options->GetScene().Get(), main->GetScene().Get());
  const int activations = main->Count("Activate");
  Press(KW::GAMEKEY_ESCAPE);
  EXPECT_EQ(Stack(), std::vector<std::string>{"main_screen"});
  // The main menu is active again in the same frame.
  EXPECT_EQ(main->Count("Activate"), activations + 1);
}

TEST_F(Flow, TheInGameMenuResumesWithEscapeAndLeavesTheLevelForTheMainMenuWithMenu) {
  // An in-game menu whose "menu" button the test can press without a layout.
  struct TestMenu : CInGameMenu {
    using CScreenAbstract::SetCommand;
  };
  app.RegisterScreen("in_game_menu_screen", [] { return THolder<KW::IScreen>(new TestMenu); });
  THolder<KW::IScreen> keep(Create("game_process_screen"));
  auto* level = static_cast<FakeScreen*>(keep.Get());
  manager->CreateAndActivateScreen("in_game_menu_screen", "", level->GetScene(), "");
  app.Frame(20.f);
  Press(KW::GAMEKEY_ENTER); // Enter belongs to the board
  EXPECT_EQ(Stack(), (std::vector<std::string>{"game_process_screen", "in_game_menu_screen"}));
  EXPECT_TRUE(KW::GetKeyset()->TakeFlag(KW::GAMEKEY_ENTER)); // left for the board
  Press(KW::GAMEKEY_ESCAPE);
  EXPECT_EQ(Stack(), std::vector<std::string>{"game_process_screen"});

  manager->CreateAndActivateScreen("in_game_menu_screen", "", level->GetScene(), "");
  THolder<KW::IScreen> menu = manager->GetTopScreen();
  static_cast<TestMenu*>(menu.Get())->SetCommand("menu");
  // As the manager ends a screen.
  manager->OnScreenClosed(menu);
  menu->Finish();
  EXPECT_EQ(Stack(), std::vector<std::string>{"main_screen"});
  EXPECT_EQ(level->Count("Close"), 1); // the level stores itself as it closes
}

TEST_F(Flow, LeavingTheTrophyScreenGoesWhereTheGameVariablesSay) {
  app.RegisterScreen("trofy_screen", [] { return THolder<KW::IScreen>(new FakeScreen); });
  struct Case {
    int showMap, winJustNow, backToMenu;
    const char* next;
  } cases[] = {
      {0, 0, 0, "game_process_screen"}, // a completed stage: the game goes on
      {0, 0, 1, "main_screen"},         // opened from the main menu
      {1, 0, 0, "main_screen"},         // the stage map was asked for
      {0, 1, 0, "main_screen"},         // after the last level, always the main menu
  };
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  for (const Case& c : cases) {
    properties->SetInt("ShowMapScreen", c.showMap);
    properties->SetInt("GameWinJustNow", c.winJustNow);
    properties->SetInt("BackToMainMenu", c.backToMenu);
    End(Create("trofy_screen"), "exit");
    EXPECT_EQ(Stack(), std::vector<std::string>{c.next}) << c.next;
    EXPECT_EQ(properties->GetInt("BackToMainMenu"), 0);
    EXPECT_EQ(properties->GetInt("ShowMapScreen"), c.showMap); // the main menu resets it
    manager->DestroyAllScreens();
  }
}

TEST_F(Flow, TheCheatScreensOkStartsTheChosenLevelOrTheFirstWhenTheChosenOneCannotBePlayed) {
  app.RegisterScreen("cheat_screen", [] { return THolder<KW::IScreen>(new FakeScreen); });
  CLevelDescription eight;
  eight.grid = {{SLevelCell{0, 1, 0}}};
  eight.weights.assign(18, 0);
  eight.goalType = GOAL_EXPLODE_CHIPS;
  eight.goalCount = 10;
  hge.AddFile("Binary\\level_08", eight.Serialize());
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // Level 30 has no file: the stages before it must not be counted for a level that is not played.
  for (const auto& [chosen, started] : {std::pair{8, 8}, std::pair{30, 1}}) {
    properties->SetInt("LevelNumber", chosen);
    FakeScreen* main = Create("main_screen");
    manager->CreateAndActivateScreen("cheat_screen", "", main->GetScene(), "");
    End(static_cast<FakeScreen*>(manager->GetTopScreen().Get()), "ok");
    EXPECT_EQ(Stack(), std::vector<std::string>{"game_process_screen"}) << chosen;
    EXPECT_EQ(properties->GetInt("LevelNumber"), started) << chosen;
    manager->DestroyAllScreens();
  }
  EXPECT_TRUE(hge.HasLog("Level 30 cannot be played: level 1 starts instead"));
}

TEST_F(Flow, TheMainMenusTrophyResultOpensTheTrophyScreenThatReturnsToIt) {
  app.RegisterScreen("trofy_screen", [] { return THolder<KW::IScreen>(new FakeScreen); });
  KW::GetGameProperties()->SetInt("ShowMapScreen", 0);
  KW::GetGameProperties()->SetInt("GameWinJustNow", 0);
  End(Create("main_screen"), "trophy");
  ASSERT_EQ(manager->GetTopScreen()->GetName(), "trofy_screen");
  EXPECT_TRUE(Stack().empty()); // the main menu was destroyed
  EXPECT_EQ(KW::GetGameProperties()->GetInt("BackToMainMenu"), 1);
  End(static_cast<FakeScreen*>(manager->GetTopScreen().Get()), "exit");
  EXPECT_EQ(Stack(), std::vector<std::string>{"main_screen"});
  EXPECT_EQ(KW::GetGameProperties()->GetInt("BackToMainMenu"), 0);
}

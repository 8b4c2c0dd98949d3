// The in-game screen on the real screen manager and board: a test level played by swaps to its win, the way on
// after a stage and an artefact, no more moves and the question after it, keys, the music bag, and a level left
// half-played that resumes.
#include "game/app/play/CGameProcessScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "core/io/CMemoryStream.h"
#include "engine/resources/CResource.h"
#include "engine/screens/CGameManager.h"
#include "engine/screens/SettingsFile.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/hints/CHintScreen.h"
#include "game/app/hints/CHintScreen2.h"
#include "game/app/play/GameMusicBag.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/level/CLevelDescription.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/engine/support/ResourceScript.h"
#include "tests/game/app/support/ScreenStage.h"
#include "tests/support/FakeHGE.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <gtest/gtest.h>

using KW::THolder;
using KW::HGENS::CGameManager;

namespace {

// The in-game layout with the HUD's bars (1000 ms long), a background, the level-win picture, and the hints a new
// player meets: the first level's two explanations, its arrows, and the bonus, combo and whirlwind pictures, each
// with its "ok".
const char* kScript =
    "r.CreateModule(\"hint_ingame_1\"); Layout(r, \"hint_1\"); Button(r, \"_item_ok\", -250, 200);"
    "Layout(r, \"hint_2\"); Button(r, \"_item_ok\", -250, 200);"
    "r.CreateModule(\"hint_in_game\"); Still(r, \"hint_bd\"); Still(r, \"bd_1\");"
    "r.CreateModule(\"bonus_hint\"); Still(r, \"strelka_1\"); Still(r, \"strelka_2\");"
    "for (int i = 1; i <= 4; ++i) { Layout(r, \"bonus_\" + i); Button(r, \"_item_ok\", -250, 200); }"
    "r.CreateModule(\"hint_combo\"); Layout(r, \"combo\"); Button(r, \"_item_ok\", -250, 200);"
    "r.CreateModule(\"hint_wirl\"); Layout(r, \"wirl\"); Button(r, \"_item_ok\", -250, 200);"
    "r.CreateModule(\"screen_game\");"
    "r.CreateAnimationData(\"bar\"); r.AddNamedPart(\"all\", 0, 1000, 1);"
    "r.CreateSpriteObjectData(\"_gem\"); r.AddSpriteIDResource(-1, 1000);"
    "r.CreateAnimationData(\"screen_game_process\"); r.AddNamedPart(\"_show\", 0, 100, 1);"
    "r.AddNamedPart(\"_idle\", 100, 200, 0); r.AddNamedPart(\"_hide\", 200, 300, 1);"
    "r.CreateSpriteObjectData(\"_bar\"); r.AddSpriteIDResource(-1, 300); r.AddSubstAnimation(\"screen_game\", \"bar\");"
    "r.CreateSpriteObjectData(\"_combometr\"); r.AddSpriteIDResource(-1, 300);"
    "r.AddSubstAnimation(\"screen_game\", \"bar\");"
    "r.CreateSpriteObjectData(\"_curl\"); r.AddSpriteIDResource(-1, 300); r.AddSubstAnimation(\"screen_game\", \"bar\");"
    "r.CreateModule(\"back_1\"); r.CreateAnimationData(\"back_1\"); r.AddNamedPart(\"all\", 0, 100, 1);"
    "r.CreateSpriteObjectData(\"_back\"); r.AddSpriteIDResource(-1, 100);"
    "r.CreateModule(\"screen_common\"); r.CreateAnimationData(\"dark_50\"); r.AddNamedPart(\"all\", 0, 300, 1);"
    "r.AddNamedPart(\"_show\", 0, 100, 1); r.AddNamedPart(\"_hide\", 200, 300, 1);"
    "r.CreateSpriteObjectData(\"_dark\"); r.AddSpriteIDResource(-1, 300);"
    "r.CreateModule(\"main_menu\"); r.CreateAnimationData(\"level_win\"); r.AddNamedPart(\"all\", 0, 500, 1);"
    "r.CreateSpriteObjectData(\"_pic\"); r.AddSpriteIDResource(-1, 500);";

// Three rows of fixed chips: swapping (0,1) with (1,1) lines up three of colour 1 in row 0. Refills draw 5 to 8.
CLevelDescription TestLevel(int goalCount, const std::wstring& word = L"") {
  const int rows[3][5] = {{1, 2, 1, 3, 4}, {3, 1, 4, 2, 3}, {4, 3, 2, 4, 1}};
  CLevelDescription level;
  for (const auto& row : rows) {
    std::vector<SLevelCell> cells;
    for (int type : row) cells.push_back(SLevelCell{0, type, 0});
    level.grid.push_back(cells);
  }
  level.weights.assign(18, 0);
  for (int type = 5; type <= 8; ++type) level.weights[type] = 100;
  level.goalType = GOAL_EXPLODE_CHIPS;
  level.goalCount = goalCount;
  level.word = word;
  return level;
}

// Seven rows with no line where the first level's forced swap of (5, 3) and (6, 3) lines up four of colour 5 in
// row 5, which leaves a hex bonus; four chips reach the goal.
CLevelDescription TutorialLevel() {
  const int rows[7][5] = {{1, 1, 2, 1, 1}, {1, 1, 2, 1, 1}, {2, 2, 3, 3, 2}, {1, 1, 2, 1, 1},
                          {1, 1, 2, 1, 1}, {2, 5, 5, 2, 5}, {1, 1, 2, 5, 1}};
  CLevelDescription level = TestLevel(4);
  level.grid.clear();
  for (const auto& row : rows) {
    std::vector<SLevelCell> cells;
    for (int type : row) cells.push_back(SLevelCell{0, type, 0});
    level.grid.push_back(cells);
  }
  return level;
}

class GameProcess : public ::testing::Test {
protected:
  void SetUp() override {
    std::srand(11);
    stage::ServeScript(hge, kScript);
    ASSERT_TRUE(store->LoadResources());
    hge.AddFile("Test\\level.lvl", TestLevel(3).Serialize());
    KW::CGameProperties& vars = *KW::CGameProperties::GetInstance();
    vars.width = 800;
    vars.height = 600;
    vars["TestLevelFromLevelEditor"] = L"Test\\level.lvl";
    for (const char* name : {"MoveTime", "FalseMoveTime", "FallTime"}) vars.SetInt(name, 100);
    for (const char* name : {"ShowLastTrofy", "ShowMapScreen", "GameWinJustNow", "ArtefactCanBeGetted", "LevelNumber"})
      vars.SetInt(name, 0);
    CPlayerManager& players = CPlayerManager::Instance();
    players.players.clear();
    players.AddPlayer(L"ANN");
    players.currentPlayer = L"ANN";
    // A new player: every hint is still to come.
    Player().counters[PROFILE_LEVEL] = 1;
    CWeightedBag& bag = GameMusicBag();
    bag.RestoreAll();
    if (bag.Available().empty()) ResetGameMusicBag();
    manager = CGameManager::GetInstance();
    manager->RegisterScreen(kGameProcessScreen, &CGameProcessScreen::Create);
    manager->RegisterScreen("hint_screen", &CHintScreen::Create);
    manager->RegisterScreen("hint_screen_2", &CHintScreen2::Create);
  }
  void TearDown() override {
    manager->DestroyAllScreens();
    // A fade from a test's last hand-over would outlive this test's engine.
    manager->ResetEffect();
    (*KW::CGameProperties::GetInstance())["TestLevelFromLevelEditor"].clear();
    std::filesystem::remove(KW::HGENS::GetSettingsPath("Setting"));
    CPlayerManager::Instance() = CPlayerManager(); // the store is the process's: ANN stays with these tests
  }

  static CPlayerProfile& Player() { return CPlayerManager::Instance().GetCurrentProfile(); }

  CGameProcessScreen* Open() {
    manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", {}, "");
    THolder<KW::IScreen> top = manager->GetTopScreen();
    if (!top) return nullptr;
    top->Activate(); // as the screen that opens it (a finished screen's successor is activated by the manager)
    return dynamic_cast<CGameProcessScreen*>(top.Get());
  }
  void Frames(int count, float ms = 20.f) {
    for (int i = 0; i < count; ++i) manager->Update(&ms);
  }
  // A hint over the game is read and sent away with its "ok", as a player does; false when none is on top.
  bool AnswerHint() {
    const std::string top = Top();
    if (top != "hint_screen" && top != "hint_screen_2") return false;
    Frames(6); // its "_show"
    const THolder<KW::IScreen> hint = manager->GetTopScreen();
    const THolder<KW::HGENS::CBaseControl> ok = hint->FindControl("ok");
    if (!ok) return false;
    const KW::CRect& r = ok->GetRect();
    for (bool left : {false, true, false}) {
      fake::SetMouse(hge, (r.left + r.right) / 2, (r.top + r.bottom) / 2, left);
      Frames(1);
    }
    fake::SetMouse(hge, 0, 0);
    // Its "_hide", and the hint is gone.
    for (int i = 0; i < 50 && manager->GetTopScreen() == hint; ++i) Frames(1);
    answered.push_back(top);
    return true;
  }
  // Frames until the board waits for the player's move, reading every hint on the way.
  bool RunUntilIdle(CGameProcessScreen& screen, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames; ++i) {
      Frames(1);
      if (AnswerHint()) continue;
      const THolder<CBaseGameFieldState> state = screen.GetField().GetState();
      if (Top() == kGameProcessScreen && state && state->GetId() == STATE_IDLE && screen.GetField().inputAllowed &&
          screen.GetField().selection.empty() && screen.GetField().GetAnimatingChips().empty())
        return true;
    }
    return false;
  }
  // Frames until the level has ended, reading every hint on the way.
  void RunUntilOutcome(CGameProcessScreen& screen, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames && screen.GetOutcome().empty(); ++i)
      if (!AnswerHint()) Frames(1);
  }
  std::string Top() {
    THolder<KW::IScreen> top = manager->GetTopScreen();
    return top ? top->GetName() : "";
  }
  // Plays the test level: one swap that lines up three chips, then frames until the screen has moved on.
  void WinByOneSwap(CGameProcessScreen& screen) {
    ASSERT_TRUE(RunUntilIdle(screen));
    screen.GetField().SelectCell({0, 1});
    screen.GetField().SelectCell({1, 1});
    RunUntilOutcome(screen);
  }

  FakeHGE hge;
  ResourceScript::Store store;
  THolder<CGameManager> manager;
  std::vector<std::string> answered; // the hints read, in order
};

} // namespace

TEST_F(GameProcess, ALevelIsWonBySwapsAndTheNextLevelStartsWithTheScoreAdded) {
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(hge.HasLog("Load level Test\\level.lvl"));
  // Level 1 opens the stage screen first; without one in this build the level starts at once.
  Frames(10);
  EXPECT_EQ(screen->GetField().GetChipKindAt(0, 1), 2);
  EXPECT_TRUE(screen->GetBackground());

  WinByOneSwap(*screen);
  ASSERT_EQ(screen->GetOutcome(), "win");
  EXPECT_TRUE(hge.HasLog("Level Win"));
  const int score = screen->GetField().GetStrategy()->levelScore;
  EXPECT_GE(score, 30);
  EXPECT_EQ(Player().counters[PROFILE_TOTAL_SCORE], score);
  EXPECT_EQ(Player().counters[PROFILE_LEVEL], 2);
  // Level 1 in the middle of stage 1: no trophy, no map, no artefact.
  KW::CGameProperties& vars = *KW::CGameProperties::GetInstance();
  for (const char* name : {"ShowLastTrofy", "ShowMapScreen", "GameWinJustNow", "ArtefactCanBeGetted"})
    EXPECT_EQ(vars.GetInt(name), 0) << name;

  // The picture, the hidden board, the bars back at zero, then the next level on the same background.
  for (int i = 0; i < 2000 && !screen->IsPlaying(); ++i) Frames(1);
  ASSERT_TRUE(screen->IsPlaying());
  EXPECT_EQ(screen->GetOutcome(), ""); // the new level is not decided yet
  EXPECT_EQ(screen->GetHud().Progress().GetShown(), 0.f);
  ASSERT_TRUE(RunUntilIdle(*screen));
  EXPECT_EQ(screen->GetField().GetChipKindAt(0, 1), 2);
  EXPECT_EQ(Top(), kGameProcessScreen);
}

TEST_F(GameProcess, ANewPlayerIsTaughtTheFirstMoveAndTheBonusItMakesThenWinsTheLevel) {
  hge.AddFile("Test\\tutorial.lvl", TutorialLevel().Serialize());
  (*KW::CGameProperties::GetInstance())["TestLevelFromLevelEditor"] = L"Test\\tutorial.lvl";
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  CGameField& field = screen->GetField();
  // The explanation blocks the board; once read, arrows show the move and only its two cells can be taken.
  for (int i = 0; i < 200 && Top() != "hint_screen"; ++i) Frames(1);
  ASSERT_EQ(Top(), "hint_screen");
  EXPECT_FALSE(field.inputAllowed);
  ASSERT_TRUE(AnswerHint());
  ASSERT_EQ(Top(), kGameProcessScreen);
  EXPECT_TRUE(field.inputAllowed);
  ASSERT_NE(field.GetHints(), nullptr);
  EXPECT_EQ(field.GetHints()->GetForcedCells(), (std::vector<KW::TPoint<int>>{{5, 3}, {6, 3}}));
  field.SelectCell({0, 0});
  EXPECT_TRUE(field.selection.empty());
  field.SelectCell({5, 3});
  field.SelectCell({6, 3});
  EXPECT_EQ(field.movesMade, 1);
  // The run of four leaves the first bonus: its picture; then the explanation of the next step; then the win.
  RunUntilOutcome(*screen);
  EXPECT_EQ(screen->GetOutcome(), "win");
  EXPECT_EQ(answered, (std::vector<std::string>{"hint_screen", "hint_screen_2", "hint_screen"}));
  for (int step : {0, 1, 2}) EXPECT_FALSE(Player().tutorialHints[step]) << step;
  EXPECT_FALSE(Player().bonusHints[0]);
  EXPECT_FALSE(hge.HasLog("dropped"));
}

TEST_F(GameProcess, AGoalReachedWithNoMoveLeftWinsAndTheBannerWaitsForTheBar) {
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(RunUntilIdle(*screen));
  // The last possible move reached the goal: the board is idle, the bar has its whole way still to go.
  const THolder<CBaseGameStrategy> goal = screen->GetField().GetStrategy();
  goal->chipsFromMarble = 3;
  goal->levelScore = 40;
  goal->noMoveLeft = true;
  screen->GetField().UpdateProgress();
  // The level's gem is still dropping into the bar: the board waits for its flight to end.
  for (int i = 0; i < 200 && screen->GetOutcome().empty(); ++i) Frames(1);
  EXPECT_EQ(screen->GetOutcome(), "win");
  EXPECT_TRUE(hge.HasLog("Level Win"));
  EXPECT_FALSE(hge.HasLog("No More Moves"));
  EXPECT_EQ(Player().counters[PROFILE_TOTAL_SCORE], 40);
  EXPECT_FALSE(screen->GetField().inputAllowed);
  const auto banners = [this] {
    int n = 0;
    for (const auto& play : hge.Plays()) n += play.name.find("level_complete") != std::string::npos;
    return n;
  };
  // The banner comes once the bar is at rest, about four seconds later.
  EXPECT_FALSE(screen->GetHud().IsProgressAtRest());
  EXPECT_FALSE(screen->IsOverlayShown());
  for (int i = 0; i < 400 && !screen->GetHud().IsProgressAtRest(); ++i) Frames(1);
  EXPECT_EQ(banners(), 0);
  Frames(2);
  EXPECT_EQ(banners(), 1);
  EXPECT_TRUE(screen->IsOverlayShown());
  EXPECT_EQ(screen->GetOutcome(), "win");
}

TEST_F(GameProcess, TheLastLevelOfAStageLeadsToTheTrophyOnceAndToTheMapAfterThat) {
  struct Case {
    int stagesBefore;
    const char* outcome;
    int showLastTrofy;
    int stagesAfter;
  };
  const Case cases[] = {{0, "stage_complete", 1, 1}, {1, "stage_complete_show_map", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    KW::CGameProperties::GetInstance()->SetInt("ShowLastTrofy", 0);
    Player().counters[PROFILE_LEVEL] = 6;
    Player().counters[PROFILE_STAGES] = c.stagesBefore;
    CGameProcessScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    WinByOneSwap(*screen);
    EXPECT_EQ(screen->GetOutcome(), c.outcome);
    EXPECT_EQ(KW::CGameProperties::GetInstance()->GetInt("ShowLastTrofy"), c.showLastTrofy);
    EXPECT_EQ(KW::CGameProperties::GetInstance()->GetInt("ShowMapScreen"), 1);
    EXPECT_EQ(Player().counters[PROFILE_STAGES], c.stagesAfter);
    // After the board has hidden, the screen ends with the outcome and hands over (to screens this build lacks).
    for (int i = 0; i < 2000 && Top() == kGameProcessScreen; ++i) Frames(1);
    EXPECT_EQ(Top(), "");
    EXPECT_TRUE(hge.HasLog(c.stagesAfter > c.stagesBefore ? "trofy_screen" : "main_screen"));
    hge.logLines.clear();
  }
}

TEST_F(GameProcess, AnArtefactNewlyEarnedLeadsToTheTrophyScreen) {
  Player().counters[PROFILE_GOLD_CELLS] = 200;
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  WinByOneSwap(*screen);
  EXPECT_EQ(screen->GetOutcome(), "stage_complete");
  EXPECT_EQ(KW::CGameProperties::GetInstance()->GetInt("ArtefactCanBeGetted"), 1);
  EXPECT_TRUE(Player().artefacts[0]);
}

TEST_F(GameProcess, NoMoreMovesAsksAndNoGivesTheLevelScoreToThePlayerOnce) {
  static std::string answer;
  manager->RegisterScreen("no_more_moves", [] {
    THolder<FakeScreen> q(new FakeScreen);
    q->result = answer;
    q->updates = {true, false};
    return THolder<KW::IScreen>(q.Get());
  });
  for (const char* given : {"yes", "no"}) {
    SCOPED_TRACE(given);
    answer = given;
    Player().counters[PROFILE_TOTAL_SCORE] = 100;
    CGameProcessScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntilIdle(*screen));
    const THolder<CBaseGameStrategy> goal = screen->GetField().GetStrategy();
    goal->levelScore = 40;
    goal->noMoveLeft = true; // as the waiting board finds it
    for (int i = 0; i < 500 && screen->GetOutcome().empty(); ++i) Frames(1);
    EXPECT_EQ(screen->GetOutcome(), "no_more_moves");
    EXPECT_TRUE(hge.HasLog("No More Moves"));
    for (int i = 0; i < 500 && manager->FindScreen("no_more_moves") == nullptr; ++i) Frames(1);
    ASSERT_TRUE(manager->FindScreen("no_more_moves"));
    Frames(3);
    EXPECT_FALSE(manager->FindScreen("no_more_moves"));
    if (answer == "yes") {
      // The same level again, once the bars have gone back to zero.
      for (int i = 0; i < 1000 && !screen->IsPlaying(); ++i) Frames(1);
      EXPECT_TRUE(screen->IsPlaying());
      EXPECT_EQ(screen->GetOutcome(), "");
      EXPECT_EQ(Player().counters[PROFILE_TOTAL_SCORE], 100);
      manager->DestroyAllScreens();
    } else {
      for (int i = 0; i < 100 && Top() == kGameProcessScreen; ++i) Frames(1);
      EXPECT_EQ(Player().counters[PROFILE_TOTAL_SCORE], 140);
      EXPECT_EQ(Top(), "");
    }
  }
}

TEST_F(GameProcess, ClosingWhilePlayingATestLevelLeavesNoLevelInProgress) {
  Player().savedLevel = "old";
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  const std::string music = screen->GetMusicName();
  EXPECT_EQ(music.rfind("game_process", 0), 0u);
  Frames(10);
  EXPECT_FALSE(Player().noLevelInProgress);
  manager->DestroyScreen(kGameProcessScreen);
  EXPECT_TRUE(Player().noLevelInProgress);
  EXPECT_EQ(Player().savedLevel, "");
  EXPECT_EQ(CGameField::GetCurrent(), nullptr);
}

TEST_F(GameProcess, TheMusicBagPlaysEachTrackOnceBeforeItRefills) {
  std::set<std::string> heard;
  for (int i = 0; i < 3; ++i) {
    CGameProcessScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    heard.insert(screen->GetMusicName());
    manager->DestroyAllScreens();
  }
  EXPECT_EQ(heard, (std::set<std::string>{"game_process1", "game_process2", "game_process3"}));
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GameMusicBag().Available().size(), 3u); // the fourth track is drawn from the refilled bag and stays
}

TEST_F(GameProcess, EscapeOpensTheInGameMenuOnlyWhileTheGameIsOnTop) {
  int menus = 0;
  static int* counter = nullptr;
  counter = &menus;
  manager->RegisterScreen("in_game_menu_screen", [] {
    ++*counter;
    return THolder<KW::IScreen>(new FakeScreen);
  });
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  Frames(3);
  KW::CKeyset::KeyEvent& keys = KW::GetKeyset()->GetKeyDownEvent();
  KW::CallDelegates(keys, 17);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(Top(), "in_game_menu_screen");
  // The menu's creation took the key away; a second Escape under the menu opens nothing.
  KW::CallDelegates(keys, 17);
  EXPECT_EQ(menus, 1);
  manager->DestroyScreen("in_game_menu_screen");
  Frames(1);
  screen->OnActivate();
  screen->OnActivate(); // activations without a screen between them keep one key handler
  KW::CallDelegates(keys, 17);
  EXPECT_EQ(menus, 2);
}

TEST_F(GameProcess, TheInGameMenuCancelsAWhirlwindBeingAimedAndGivesTheChargeBackOnce) {
  manager->RegisterScreen("in_game_menu_screen", [] { return THolder<KW::IScreen>(new FakeScreen); });
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  CGameField& field = screen->GetField();
  ASSERT_TRUE(RunUntilIdle(*screen));
  field.whirlwindCharge = 10;
  field.GoToBeforeWhirlWind();
  ASSERT_EQ(field.GetState()->GetId(), STATE_BEFORE_WHIRLWIND);
  ASSERT_EQ(field.whirlwindCharge, 0);
  KW::CallDelegates(KW::GetKeyset()->GetKeyDownEvent(), 17);
  EXPECT_EQ(Top(), "in_game_menu_screen");
  EXPECT_EQ(field.GetState()->GetId(), STATE_IDLE);
  EXPECT_EQ(field.whirlwindCharge, 10);
  EXPECT_TRUE(field.inputAllowed);
  EXPECT_FALSE(field.whirlwindCursor);
  manager->DestroyScreen("in_game_menu_screen");
  Frames(3);
  EXPECT_EQ(field.whirlwindCharge, 10);
  EXPECT_EQ(field.GetState()->GetId(), STATE_IDLE);
}

TEST_F(GameProcess, AWordLevelShowsItsScrollOnceTheLevelStarts) {
  hge.AddFile("Test\\word.lvl", TestLevel(3, L"AB").Serialize());
  (*KW::CGameProperties::GetInstance())["TestLevelFromLevelEditor"] = L"Test\\word.lvl";
  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  CSvitok* scroll = screen->GetHud().GetWordScroll();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->GetWord(), L"AB");
  EXPECT_FALSE(scroll->IsVisible());
  Frames(10);
  EXPECT_TRUE(scroll->IsVisible());
}

namespace {

// The numbered level 1 (a level in progress is kept only off the editor's test level), with a goal far away.
struct Resume : GameProcess {
  void SetUp() override {
    GameProcess::SetUp();
    (*KW::CGameProperties::GetInstance())["TestLevelFromLevelEditor"].clear();
    hge.AddFile("Binary\\level_01", TestLevel(1000).Serialize());
  }
  struct Snapshot {
    std::vector<int> kinds;
    int score, movesMade, savedValue, combosMade;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot Take(CGameProcessScreen& screen) {
    CGameField& field = screen.GetField();
    Snapshot shot{{}, field.GetStrategy()->levelScore, field.movesMade, field.GetStrategy()->savedValue,
                  field.GetStrategy()->combosMade};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) shot.kinds.push_back(field.GetChipKindAt(r, c));
    return shot;
  }
  // Two swaps on the level, then the screen is left; returns the board as it was left.
  Snapshot PlayAndLeave() {
    CGameProcessScreen* screen = Open();
    EXPECT_NE(screen, nullptr);
    if (!screen) return {};
    EXPECT_TRUE(RunUntilIdle(*screen));
    for (int swap = 0; swap < 2; ++swap) {
      screen->GetField().SelectCell({0, 1});
      screen->GetField().SelectCell({1, 1});
      Frames(1);
      EXPECT_TRUE(RunUntilIdle(*screen));
    }
    const Snapshot left = Take(*screen);
    manager->DestroyScreen(kGameProcessScreen);
    return left;
  }
};

} // namespace

TEST_F(Resume, ALevelLeftHalfPlayedResumesWhereItWasThroughTheSettingsFile) {
  const Snapshot left = PlayAndLeave();
  ASSERT_GE(left.score, 30);
  EXPECT_FALSE(Player().noLevelInProgress);
  ASSERT_FALSE(Player().savedLevel.empty());

  // The players block of the settings file carries the saved level over to the next run.
  CPlayerManager& players = CPlayerManager::Instance();
  KW::CMemoryOutputStream out;
  players.Write(out);
  const std::string saved = Player().savedLevel;
  players.players.clear();
  KW::CMemoryInputStream in(out.bytes);
  ASSERT_TRUE(players.Read(in));
  EXPECT_EQ(Player().savedLevel, saved);
  EXPECT_FALSE(Player().noLevelInProgress);

  CGameProcessScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  Frames(1);
  EXPECT_EQ(Take(*screen), left);
  ASSERT_TRUE(RunUntilIdle(*screen));
  EXPECT_EQ(Take(*screen), left); // no new level was dealt over it
  EXPECT_FALSE(hge.HasLog("The level in progress does not restore; it starts again"));
}

TEST_F(Resume, ADamagedSavedLevelStartsTheLevelAfresh) {
  PlayAndLeave();
  const std::string saved = Player().savedLevel;
  for (const std::string& damaged : {saved.substr(0, saved.size() / 2), saved + "xyz"}) {
    Player().savedLevel = damaged;
    Player().noLevelInProgress = false;
    CGameProcessScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(hge.HasLog("The level in progress does not restore; it starts again"));
    ASSERT_TRUE(RunUntilIdle(*screen));
    const Snapshot fresh = Take(*screen);
    EXPECT_EQ(fresh.score, 0);
    EXPECT_EQ(fresh.movesMade, 0);
    EXPECT_EQ(fresh.kinds[1], 2); // the level's own first deal
    manager->DestroyScreen(kGameProcessScreen);
    // Leaving the fresh level keeps it in progress again, whole.
    EXPECT_FALSE(Player().noLevelInProgress);
    EXPECT_NE(Player().savedLevel, damaged);
  }
}

TEST_F(Resume, ALevelLeftDuringTheTutorialResumesAtTheSameStep) {
  hge.AddFile("Binary\\level_01", TutorialLevel().Serialize());
  for (bool explanationRead : {false, true}) {
    SCOPED_TRACE(explanationRead);
    Player().Reset();
    Player().counters[PROFILE_LEVEL] = 1;
    CGameProcessScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 200 && Top() != "hint_screen"; ++i) Frames(1);
    if (explanationRead) {
      ASSERT_TRUE(AnswerHint());
      ASSERT_EQ(screen->GetField().GetHints()->GetForcedCells().size(), 2u);
    }
    // The game closes under the explanation or under the arrows.
    manager->DestroyAllScreens();
    ASSERT_FALSE(Player().savedLevel.empty());

    screen = Open();
    ASSERT_NE(screen, nullptr);
    Frames(3);
    // An explanation not yet read comes again; after it, the arrows and the two cells of the move are back.
    if (!explanationRead) {
      EXPECT_EQ(Top(), "hint_screen");
      ASSERT_TRUE(AnswerHint());
    }
    EXPECT_EQ(Top(), kGameProcessScreen);
    CGameField& field = screen->GetField();
    EXPECT_EQ(field.GetHints()->GetForcedCells(), (std::vector<KW::TPoint<int>>{{5, 3}, {6, 3}}));
    EXPECT_TRUE(field.inputAllowed);
    field.SelectCell({5, 3});
    field.SelectCell({6, 3});
    EXPECT_EQ(field.movesMade, 1);
    manager->DestroyAllScreens();
  }
}

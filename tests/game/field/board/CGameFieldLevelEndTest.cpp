// The end of a level: the won-level and no-more-moves tests for every goal, the cheat keys and the level's gem.
#include "game/field/board/CGameField.h"

#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/engine/support/FakeLayout.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Brings CGameField to the end of a level with the strategy it makes for a goal type, and checks
// what it then reports and records. UseGoal loads a one-row level and returns that strategy, so it
// has to run first; the tests write counters directly instead of playing, then ask IsLevelWon and
// IsNoMoreMoves or call the end handlers. The cheat switch sits in a context shared between tests,
// so the destructor turns it off for the next one.
struct LevelEndTest : ::testing::Test, BoardFixture {
  ~LevelEndTest() override { CFieldContext::Instance().cheatMode = false; }

  // A one-row board with the real goal of the type.
  CStrategyHolder UseGoal(int type) {
    CLevelDescription level;
    level.grid.assign(1, std::vector<SLevelCell>(3, SLevelCell{0, -1, -1}));
    level.goalType = type;
    level.goalCount = 2;
    level.weights.assign(18, 1);
    level.word = L"AB";
    // EXPECT and not ASSERT, because a fatal assertion needs a void method and this one returns a
    // holder.
    EXPECT_TRUE(field.UseLevel(level, 1));
    return field.GetStrategy();
  }
};

struct GoalCase {
  int type;
  std::function<void(CBaseGameStrategy&)> reach;
};

TEST_F(LevelEndTest, EveryGoalWinsOnceReachedAndNothingFliesAnyMore) {
  const GoalCase cases[] = {
      {GOAL_EXPLODE_CHIPS, [](CBaseGameStrategy& g) { g.chipsFromMarble = g.goalCount; }},
      {GOAL_COLLECT_WORD, [](CBaseGameStrategy& g) { g.lettersTaken.assign(g.word.size(), true); }},
      {GOAL_EXPLODE_SILVER, [](CBaseGameStrategy& g) { g.chipsFromSilver = g.goalCount; }},
      {GOAL_EXPLODE_GOLD, [](CBaseGameStrategy& g) { g.chipsFromGold = g.goalCount; }},
      {GOAL_PUT_DOWN_ARTEFACTS, [](CBaseGameStrategy& g) { g.artefactsPutDown = g.goalCount; }},
      {GOAL_MAKE_COMBOS, [](CBaseGameStrategy& g) { g.combosMade = g.goalCount; }},
      {GOAL_COLLECT_SEGMENTAL, [](CBaseGameStrategy& g) { g.segmentalCollected = g.goalCount; }},
      {GOAL_CLEAN_STONES, [](CBaseGameStrategy&) { CFieldContext::Instance().substrateCounts[SUBSTRATE_STONE] = 0; }},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.type);
    const CStrategyHolder g = UseGoal(c.type);
    // The stone goal is judged by this shared count, so it has to be above 0 before the first
    // check; at 0 the goal would already count as reached.
    CFieldContext::Instance().substrateCounts[SUBSTRATE_STONE] = 1;
    ASSERT_TRUE(g);
    EXPECT_FALSE(field.IsLevelWon());
    c.reach(*g);
    EXPECT_TRUE(g->IsGoalReached());
    // A flight still running keeps the level open.
    CFlyObjectHolder fly = CFlyObject::Create();
    // The goal is reached by now, so the refusals below come from the flight alone: 50 ms is short
    // of its 100, 150 ms is past it, and two more frames pass before the list is empty.
    fly->SetDuration(100.f);
    field.AddFlyObject(fly);
    EXPECT_FALSE(field.IsLevelWon());
    field.Update(50.f);
    EXPECT_FALSE(field.IsLevelWon());
    field.Update(100.f);
    field.Update(1.f); // the flight finishes in the frame after its time is up
    EXPECT_FALSE(field.IsLevelWon());
    field.Update(1.f); // and leaves the list in the next
    EXPECT_TRUE(field.IsLevelWon());
    // Every goal reports no move through the flag the idle state sets.
    EXPECT_FALSE(field.IsNoMoreMoves());
    g->noMoveLeft = true;
    // The flag does not end the level while the charge still buys a whirlwind, so the charge is
    // emptied too.
    field.whirlwindCharge = 0;
    EXPECT_TRUE(field.IsNoMoreMoves());
  }
}

TEST_F(LevelEndTest, ReachedGoalStopsInputAndTheEndsHideTheBoard) {
  const CStrategyHolder g = UseGoal(GOAL_MAKE_COMBOS);
  field.GoToIdle();
  EXPECT_TRUE(field.inputAllowed);
  g->combosMade = 2;
  field.Update(16.f);
  EXPECT_FALSE(field.inputAllowed);
  field.whirlwindCharge = 23;
  player.counters[PLAYER_COMBOS] = 1;
  field.OnLevelWon();
  EXPECT_EQ(player.counters[PLAYER_WHIRLWIND], 23);
  EXPECT_EQ(player.counters[PLAYER_COMBOS], 3);
  // Put back to false so that the true below comes from OnNoMoreMoves, whatever OnLevelWon left
  // here.
  player.noLevelInProgress = false;
  field.OnNoMoreMoves();
  EXPECT_TRUE(player.noLevelInProgress);
}

TEST_F(LevelEndTest, CheatKeysEndTheLevelOnlyInCheatMode) {
  UseGoal(GOAL_EXPLODE_CHIPS);
  KW::CKeyset* keys = KW::CKeyset::GetInstance();
  keys->flags[5] = keys->flags[14] = 1;
  EXPECT_FALSE(field.IsLevelWon());
  EXPECT_FALSE(field.IsNoMoreMoves());
  EXPECT_EQ(keys->flags[5], 1); // left alone without the cheat mode
  // Both flags are still up from the refused checks, so the same presses now count. A press is
  // cleared once it is answered, which is why asking IsLevelWon again gives false.
  CFieldContext::Instance().cheatMode = true;
  EXPECT_TRUE(field.IsLevelWon());
  EXPECT_TRUE(field.IsNoMoreMoves());
  EXPECT_FALSE(field.IsLevelWon()); // once per press
  EXPECT_EQ(keys->flags[14], 0);
}

// The picture number runs from 1 to 10 and starts over: (11 - 1) % 10 + 1 = 1, while level 10
// gives 10 and not 0.
TEST_F(LevelEndTest, TheGemPictureRepeatsEveryTenLevelsAndSparkles) {
  UseGoal(GOAL_EXPLODE_CHIPS);
  player.levelInStage = 11;
  field.ShowLevelGem();
  FakeAnimation* gem = scene->Last("gems.gem_1");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->GetLayer(), 3000);
  EXPECT_EQ(gem->delay, 500.f);
  ASSERT_FALSE(sounds.requests.empty());
  EXPECT_EQ(sounds.requests.back(), (RecordingSounds::Request{"put_gem_in_progress", 1, 400.f, 0.f}));
  // Counted after the gem is shown, so the difference is the sparkle alone. One Update plays one
  // sparkle, even though 10 seconds could hold two waits of 5.
  const std::size_t played = gem->played.size();
  field.Update(10000.f); // the first sparkle comes within 5 to 10 seconds
  EXPECT_EQ(gem->played.size(), played + 1);
  player.levelInStage = 10;
  field.ShowLevelGem();
  EXPECT_NE(scene->Last("gems.gem_10"), nullptr);
}

TEST_F(LevelEndTest, TheGemFliesToTheStatisticScreenAndBothListenersHearItArrive) {
  UseGoal(GOAL_EXPLODE_CHIPS);
  field.FlyGemToStatistic(KW::IAnimation::ParentHandle()); // no target: nothing happens
  EXPECT_TRUE(field.GetFlyObjects().empty());
  field.ShowLevelGem();
  const KW::CAnimationHandle gem = field.GetLevelGem();
  ASSERT_TRUE(gem);
  gem->SetPosition(400.f, 60.f);
  KW::THolder<fake::Element> place(new fake::Element);
  place->substitution = KW::THolder<fake::Animation>(new fake::Animation);
  place->GetWorldTransform().x = 300.f;
  place->GetWorldTransform().y = 250.f;
  const KW::IAnimation::ParentHandle target(static_cast<KW::IDrawable*>(place.Get()));
  ASSERT_TRUE(target);
  int heard = 0;
  struct Listener {
    int* count;
    void OnArrived(CFlyObjectHolder) { ++*count; }
  } listener{&heard};
  sounds.requests.clear();
  field.FlyGemToStatistic(target, KW::CreateDelegate(&listener, &Listener::OnArrived));
  FakeAnimation* trail = scene->Last("gems.train_gem");
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->played, std::vector<std::string>{"all"});
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"fly_gem_to_statistic"});
  // Runs for at most 140 * 16 = 2240 ms and stops in the frame of arrival, so the checks below see
  // that very moment.
  for (int i = 0; i < 140 && heard == 0; ++i) field.Update(16.f);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(trail->clears, 1); // the trail goes when the gem is there
  EXPECT_EQ(scene->Count("statistic.show_item"), 1);
  EXPECT_EQ(sounds.requests.back().name, "explode_and_create_bonus");
  field.ReleaseScreen(); // the gem leaves the scene with the in-game screen
}

} // namespace

// Level goals: each goal's progress and win condition, the chip supply, letters, negatives and the results.
#include "game/field/goals/CBaseGameStrategy.h"

#include "game/field/board/CGameField.h"
#include "game/field/goals/CCollectWordChipsGameStrategy.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <climits>

#include <functional>

namespace {

// The tests change level first and then call Make, which sets the goal type and count and builds
// the goal on the fixture's field. The goals are driven directly through their event methods, so
// no move has to be played on a board.
struct GoalTest : ::testing::Test, BoardFixture {
  CLevelDescription level;
  GoalTest() {
    // The index is the chip type. With all weights at zero no colour can be drawn, so a test that
    // needs chips sets its own weights.
    level.weights.assign(18, 0);
    level.goalCount = 10;
  }
  CStrategyHolder Make(int type, int goalCount) {
    level.goalType = type;
    level.goalCount = goalCount;
    return CBaseGameStrategy::Create(level, &field);
  }
};

TEST_F(GoalTest, EachGoalIsReachedByItsOwnCounters) {
  const CellPoint at{0, 0};
  struct Case {
    int type, goalCount;
    std::function<void(CBaseGameStrategy&)> play;
    float progress;
    bool reached;
  };
  // Events also count towards goals other than their own. One silver gives 3 of 10 towards
  // exploded chips, hence 0.3, while three silvers give 1 of 4 towards gold, hence 0.25.
  const Case cases[] = {
      {GOAL_EXPLODE_CHIPS, 10, [&](CBaseGameStrategy& g) { g.OnChipFromSilver(at), g.OnChipFromGold(at), g.OnChipFromMarble(at), g.OnChipFromMarble(at); }, 1.0f, true},
      {GOAL_EXPLODE_CHIPS, 10, [&](CBaseGameStrategy& g) { g.OnChipFromSilver(at); }, 0.3f, false},
      {GOAL_EXPLODE_SILVER, 6, [&](CBaseGameStrategy& g) { g.OnChipFromGold(at), g.OnChipFromGold(at), g.OnChipFromSilver(at), g.OnChipFromSilver(at); }, 1.0f, true},
      {GOAL_EXPLODE_GOLD, 4, [&](CBaseGameStrategy& g) { g.OnChipFromSilver(at), g.OnChipFromSilver(at), g.OnChipFromSilver(at); }, 0.25f, false},
      {GOAL_PUT_DOWN_ARTEFACTS, 3, [&](CBaseGameStrategy& g) { g.OnArtifactPutDown(at), g.OnArtifactPutDown(at), g.OnArtifactPutDown(at); }, 1.0f, true},
      {GOAL_PUT_DOWN_ARTEFACTS, 3, [&](CBaseGameStrategy& g) { g.OnArtifactPutDown(at), g.OnArtifactPutDown(at); }, 2.f / 3.f, false},
      {GOAL_MAKE_COMBOS, 2, [&](CBaseGameStrategy& g) { g.OnCombo(at), g.OnCombo(at); }, 1.0f, true},
      {GOAL_COLLECT_SEGMENTAL, 2, [&](CBaseGameStrategy& g) { g.OnSegmentalCollected(at); }, 0.5f, false},
      {GOAL_COLLECT_SEGMENTAL, 2, [&](CBaseGameStrategy& g) { g.OnSegmentalCollected(at), g.OnSegmentalCollected(at); }, 1.0f, true},
      // A goal of nothing to divide by is reached from the start instead of dividing by zero.
      {GOAL_MAKE_COMBOS, 0, [&](CBaseGameStrategy&) {}, 1.0f, true},
  };
  for (const Case& c : cases) {
    CStrategyHolder goal = Make(c.type, c.goalCount);
    // Create can return an empty holder, so this stops the test before the goal is dereferenced.
    ASSERT_TRUE(goal);
    c.play(*goal);
    EXPECT_FLOAT_EQ(goal->GetProgress(), c.progress) << "goal " << c.type;
    EXPECT_EQ(goal->IsGoalReached(), c.reached) << "goal " << c.type;
  }
  // Goal types run from 0 to 7; a type on either side of that range yields an empty holder.
  EXPECT_FALSE(Make(8, 1));
  EXPECT_FALSE(Make(-1, 1));
}

TEST_F(GoalTest, TheWordIsCompleteOnlyWithEveryLetter) {
  level.word = L"HELLO";
  // The count of 0 plays no part here: progress is measured against the length of the word, so two
  // letters of five give 0.4.
  CStrategyHolder goal = Make(GOAL_COLLECT_WORD, 0);
  goal->OnLetterTaken(4, L'O', {0, 0});
  goal->OnLetterTaken(0, L'H', {0, 0});
  EXPECT_FLOAT_EQ(goal->GetProgress(), 0.4f);
  EXPECT_FALSE(goal->IsGoalReached());
  // The position alone decides which letter is filled. The character passed is not compared with
  // the word, so question marks complete it too.
  for (int i : {3, 1, 2}) goal->OnLetterTaken(i, L'?', {0, 0});
  EXPECT_TRUE(goal->IsGoalReached());
  goal->OnLetterTaken(9, L'?', {0, 0}); // a position outside the word is ignored
  // Points are given per call, not per letter filled: five letters plus the ignored position 9
  // make six times 50.
  EXPECT_EQ(goal->pendingPoints, 6 * 50);
}

TEST_F(GoalTest, StonesAreCleanWhenNoneIsLeft) {
  Build({"ab"});
  field.GetCellAt({0, 0})->SetSubstrate(SUBSTRATE_STONE, true);
  field.GetCellAt({0, 1})->SetSubstrate(SUBSTRATE_STONE, true);
  CStrategyHolder goal = Make(GOAL_CLEAN_STONES, 0);
  // This is the divisor of the progress. With 2 stones at the start and 1 left, the progress is 1
  // / 2 = 0.5.
  goal->stonesAtStart = 2;
  EXPECT_FLOAT_EQ(goal->GetProgress(), 0.f);
  // No event is sent to the goal between the checks, so the progress has to come from the board's
  // present substrates.
  field.GetCellAt({0, 0})->SetSubstrate(SUBSTRATE_MARBLE, true);
  EXPECT_FLOAT_EQ(goal->GetProgress(), 0.5f);
  EXPECT_FALSE(goal->IsGoalReached());
  field.GetCellAt({0, 1})->SetSubstrate(SUBSTRATE_MARBLE, true);
  EXPECT_TRUE(goal->IsGoalReached());
}

TEST_F(GoalTest, EachColourComesOnceARound) {
  for (int t = 1; t <= 5; ++t) level.weights[t] = 10;
  CStrategyHolder goal = Make(GOAL_EXPLODE_CHIPS, 10);
  std::vector<int> round;
  // A drawn colour is out of play until the round ends, so five draws from five colours give each
  // one once. The order is random, hence the sort before comparing.
  for (int i = 0; i < 5; ++i) round.push_back(goal->NextChip()->GetType());
  std::sort(round.begin(), round.end());
  EXPECT_EQ(round, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(goal->NextChip()); // a new round
  level.weights.assign(18, 0);
  EXPECT_FALSE(Make(GOAL_EXPLODE_CHIPS, 10)->NextChip()); // no colour of any weight
}

TEST_F(GoalTest, NegativesComeInStepWithTheProgress) {
  level.weights[1] = 1;
  level.weights[CHIP_NEGATIVE] = 4;
  // With a goal of 100 chips, one marble chip moves the progress by 0.01.
  CStrategyHolder goal = Make(GOAL_EXPLODE_CHIPS, 100);
  // Only the negative and one colour: at progress 0 the first negative may come (0.1 > 0).
  int negatives = 0;
  for (int i = 0; i < 10; ++i) {
    // Permission is renewed before each attempt, so it is the progress that holds the count at one
    // here, not a spent permission.
    goal->AllowNegativeChip();
    CChipHolder chip = goal->NextNegativeChip();
    if (chip && chip->GetType() == CHIP_NEGATIVE) ++negatives;
  }
  EXPECT_EQ(negatives, 1);
  EXPECT_EQ(goal->negativesCreated, 1);
  // Four negatives are spread over the goal at steps of 1 / 4 = 0.25, each allowed 0.1 early. The
  // second therefore needs more than 0.15, and 16 chips are the first whole number to pass that.
  for (int i = 0; i < 16; ++i) goal->OnChipFromMarble({0, 0}); // progress 0.16 > 0.25 - 0.1
  // An attempt need not yield a negative, so it is repeated; the limit of ten keeps a failing test
  // from looping forever.
  for (int i = 0; i < 10 && goal->negativesCreated < 2; ++i) {
    goal->AllowNegativeChip();
    goal->NextNegativeChip();
  }
  EXPECT_EQ(goal->negativesCreated, 2);
}

TEST_F(GoalTest, OneLetterAfterEachMoveAndTheLevelsOwnLetters) {
  level.word = L"ABA";
  CStrategyHolder goal = Make(GOAL_COLLECT_WORD, 0);
  // A space asks for some letter of the word rather than a particular one.
  CChipHolder first = goal->NextLetterChip(L' ');
  EXPECT_TRUE(first);
  EXPECT_FALSE(goal->NextLetterChip(L' ')); // the next cells of the same move get none
  // Set by hand in place of a finished move, which is what makes the next letter due.
  goal->letterDue = true;
  CChipHolder second = goal->NextLetterChip(L' ');
  ASSERT_TRUE(second);
  goal->letterDue = true;
  EXPECT_FALSE(goal->NextLetterChip(L' ')); // two letters on the board already
  EXPECT_FALSE(goal->NextLetterChip(L'Z')); // a letter the word does not have
  // Two of the three letters of ABA are out, so one remains. The refused requests took nothing
  // from the bag.
  EXPECT_EQ(goal->letterBag.Available().size(), 1u);
}

TEST_F(GoalTest, ArtefactsAreDealtUpToTheLevelsCount) {
  level.artefactCount = 2;
  CStrategyHolder goal = Make(GOAL_PUT_DOWN_ARTEFACTS, 2);
  // The first artefact is due from the start, without the flag being set.
  CChipHolder a = goal->NextArtifactChip();
  EXPECT_TRUE(a);
  EXPECT_FALSE(goal->NextArtifactChip()); // not due again before the next move
  goal->artefactDue = true;
  CChipHolder b = goal->NextArtifactChip();
  goal->artefactDue = true;
  // The flag is set again, so this refusal comes from the level's count of 2 and not from the
  // waiting.
  EXPECT_FALSE(goal->NextArtifactChip()); // two in play
  EXPECT_EQ(goal->artefactsInPlay, 2);
}

TEST_F(GoalTest, GatesCloseAtThreeSegmentalChips) {
  Build({"....", "...."});
  CLevelDescription l = field.GetLevel();
  l.gates = {{0, 0, BLOCK_GATE}, {0, 3, BLOCK_GATE}};
  l.horizontalPairs = 1;
  // The gates and the pair count belong to the level, so the edited copy is put in use before the
  // goal is fetched from the field and asked to place its chips.
  field.UseLevel(l, 1);
  for (int c = 0; c < 4; ++c) field.SetCellAt({0, c}, CCell::Create(SUBSTRATE_MARBLE));
  CStrategyHolder goal = field.GetStrategy();
  goal->PlaceSegmentalChips();
  // One horizontal pair puts its two halves on the two gates, which uses up the pair and leaves
  // the count at 0.
  EXPECT_EQ(field.GetChipKindAt(0, 0), CHIP_SEGMENT_HOR_1);
  EXPECT_EQ(field.GetChipKindAt(0, 3), CHIP_SEGMENT_HOR_2);
  EXPECT_EQ(goal->pairsLeft[0][0], 0);
  goal->UpdateGates();
  EXPECT_EQ(field.GetCellAt({0, 0})->gateClosed, 0);
  // The gates hold two segmental chips and stay open. This third one, lying between them, is what
  // lets the next UpdateGates close both.
  field.GetCellAt({0, 1})->SetChip(CBaseChip::CreateOfType(CHIP_SEGMENT_UNI_1));
  goal->UpdateGates();
  EXPECT_EQ(field.GetCellAt({0, 0})->gateClosed, 1);
  EXPECT_EQ(field.GetCellAt({0, 3})->gateClosed, 1);
}

TEST_F(GoalTest, AWonLevelAddsItsCountersToThePlayer) {
  CStrategyHolder goal = Make(GOAL_EXPLODE_CHIPS, 10);
  player.counters[PLAYER_TOTAL_SCORE] = 1000;
  player.counters[PLAYER_LEVEL] = 4;
  goal->OnChipFromGold({0, 0});
  goal->OnCombo({0, 0});
  goal->levelScore = 300;
  goal->AddResultsToPlayer();
  // The player gets the level score of 300 and, on top of it, the 40 points earned by the gold
  // chip and the combo.
  EXPECT_EQ(player.counters[PLAYER_TOTAL_SCORE], 1000 + 300 + 20 + 20);
  EXPECT_EQ(player.counters[PLAYER_GOLD_CELLS], 1);
  EXPECT_EQ(player.counters[PLAYER_COMBOS], 1);
  EXPECT_EQ(player.counters[PLAYER_LEVEL], 5);
  EXPECT_EQ(player.counters[PLAYER_WORDS], 0); // no word
  EXPECT_TRUE(player.noLevelInProgress);
}

// A profile counter near the top of its range (a damaged or very long-played profile) stays there.
TEST_F(GoalTest, AWinNeverWrapsAProfileCounterAround) {
  CStrategyHolder goal = Make(GOAL_EXPLODE_CHIPS, 10);
  // Adding more than 300 to this value would overflow a signed int, which is undefined behaviour
  // in C++, so the sum has to be limited before it is formed.
  player.counters[PLAYER_TOTAL_SCORE] = INT_MAX - 5;
  player.counters[PLAYER_GOLD_CELLS] = INT_MAX;
  goal->levelScore = 300;
  goal->OnChipFromGold({0, 0});
  goal->AddResultsToPlayer();
  EXPECT_EQ(player.counters[PLAYER_TOTAL_SCORE], INT_MAX);
  EXPECT_EQ(player.counters[PLAYER_GOLD_CELLS], INT_MAX);
}

TEST_F(GoalTest, ParabolaTrainsAreLimitedToSix) {
  CStrategyHolder goal = Make(GOAL_MAKE_COMBOS, 10);
  for (int i = 0; i < 8; ++i) goal->LaunchParabolaTrain({0, 0});
  // Six trains of two animations make 12; the seventh and eighth launches add nothing.
  EXPECT_EQ(scene->Count("block.train_1"), 12); // two animations a train
  // 100 frames of 16 ms are 1600 ms, long enough for the running trains to finish and free their
  // places.
  for (int i = 0; i < 100; ++i) goal->Update(16.f);
  goal->LaunchParabolaTrain({0, 0});
  // The scene's count includes animations that have ended, so one more train brings it from 12 to
  // 14, not back to 2.
  EXPECT_EQ(scene->Count("block.train_1"), 14); // the finished ones left the list
}

} // namespace

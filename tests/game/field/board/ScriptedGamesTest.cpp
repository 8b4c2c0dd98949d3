// Whole turns on random boards: every move found by the idle state is played to the end through the board's
// classes, and the board must come back full, without a line, with live counts that match the grid.
#include "game/field/states/CIdleGameFieldState.h"

#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

struct ScriptedGamesTest : ::testing::Test, BoardFixture {};

TEST_F(ScriptedGamesTest, RandomGamesEndEveryTurnFullAndWithoutLines) {
  CLevelDescription level;
  level.goalType = GOAL_EXPLODE_CHIPS;
  level.goalCount = 100000;
  level.weights.assign(18, 0);
  for (int t = 1; t <= 5; ++t) level.weights[t] = 10;
  level.weights[CHIP_NEGATIVE] = 3;
  level.extraValues = {0, 1}; // fire chips are dealt
  for (int r = 0; r < 8; ++r) level.grid.push_back(std::vector<SLevelCell>(7, SLevelCell{SUBSTRATE_MARBLE, CHIP_RANDOM, 0}));
  level.grid[2][3].substrate = SUBSTRATE_GOLD;
  level.grid[5][1].substrate = SUBSTRATE_SILVER;
  // No ice: chips frozen solid stop the falls, and the cells below them may rightly stay empty.
  int played = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    std::srand(seed);
    ASSERT_TRUE(field.UseLevel(level, 1));
    field.StartLevel();
    ASSERT_TRUE(RunWhile(STATE_FILL));
    int lastScore = 0;
    for (int move = 0; move < 8; ++move) {
      ASSERT_EQ(StateId(), STATE_IDLE);
      // (The idle state is not held past this line: leaving idle lets go of its hinted chips.)
      const std::vector<CellPoint> cells = dynamic_cast<CIdleGameFieldState&>(*field.GetState()).GetPossibleMove();
      if (cells.size() != 2) break;
      field.SelectCell(cells[0]);
      field.SelectCell(cells[1]);
      ASSERT_TRUE(field.moveMade) << "seed " << seed << " move " << move;
      ++played;
      ASSERT_TRUE(RunUntilIdle(20000)) << "seed " << seed << " move " << move;
      const int score = field.GetStrategy()->levelScore;
      EXPECT_GE(score, lastScore + 30);
      lastScore = score;
      int chips = 0;
      for (int r = 0; r < field.GetRowCount(); ++r)
        for (int c = 0; c < field.GetColumnCount(); ++c) {
          const CChipHolder chip = field.GetChipAt(r, c);
          ASSERT_TRUE(chip) << "seed " << seed << " move " << move << " at " << r << "," << c;
          ++chips;
          if (chip->IsMatchable()) {
            EXPECT_FALSE(field.FormsLine(chip->GetType(), {r, c})) << "seed " << seed << " at " << r << "," << c;
          }
        }
      int live = 0;
      for (int t = 0; t < CHIP_TYPE_COUNT; ++t) live += CBaseChip::GetTypeCount(t);
      EXPECT_EQ(live, chips) << "seed " << seed;
      EXPECT_EQ(field.GetStrategy()->pendingPoints + field.GetStrategy()->pendingExtraPoints, 0);
    }
  }
  EXPECT_GT(played, 150); // most games found all their moves
}

} // namespace

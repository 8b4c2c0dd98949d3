// The level bot's greedy rule on small boards: goal progress first, then the most cells cleared; none without a
// line; the grid as it was after weighing.
#include "tests/game/field/support/BoardFixture.h"
#include "tests/support/bot/BotMoveChooser.h"

namespace {

struct BotChooser : ::testing::Test, BoardFixture {};

TEST_F(BotChooser, GoalProgressFirstThenTheMostCellsCleared) {
  // Swapping (0, 2) and (0, 3) lines up three a; swapping (1, 2) and (2, 2) lines up five e.
  const std::vector<std::string> rows = {"aabacd", "cdefdc", "eefeeg"};
  Build(rows);
  const std::vector<BotMove> moves = BotMoveChooser::PossibleMoves(field);
  EXPECT_EQ(Rows(), rows);
  std::optional<BotMove> best = BotMoveChooser::Best(field);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->a, (CellPoint{1, 2}));
  EXPECT_EQ(best->b, (CellPoint{2, 2}));
  EXPECT_EQ(best->cleared, 5);
  // Gold under the three a: worth more to this goal than five marble cells.
  for (int c = 0; c < 3; ++c) field.GetCellAt({0, c})->SetSubstrate(SUBSTRATE_GOLD, false);
  best = BotMoveChooser::Best(field);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->a, (CellPoint{0, 2}));
  EXPECT_EQ(best->b, (CellPoint{0, 3}));
  EXPECT_EQ(best->cleared, 3);
  EXPECT_GT(moves.size(), 1u);
}

TEST_F(BotChooser, NoLineNoMove) {
  Build({"abcdef", "ghijkl", "mnop  "});
  EXPECT_TRUE(BotMoveChooser::PossibleMoves(field).empty());
  EXPECT_FALSE(BotMoveChooser::Best(field));
}

} // namespace

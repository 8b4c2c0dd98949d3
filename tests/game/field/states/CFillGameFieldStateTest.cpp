// The fill and hide animations: a level's board without ready lines under every fill, rings through holes, the
// diagonal fade-out and the emptied grid.
#include "game/field/states/CFillGameFieldState.h"

#include "game/field/fill/CFillGameFiledStrategy01.h"
#include "game/field/fill/CFillGameFiledStrategy02.h"
#include "game/field/fill/CFillGameFiledStrategy03.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

namespace {

struct FillTest : ::testing::Test, BoardFixture {
  static CLevelDescription Level(int rows, int cols, int colours) {
    CLevelDescription level;
    level.goalType = GOAL_EXPLODE_CHIPS;
    level.goalCount = 50;
    level.weights.assign(18, 0);
    for (int t = 1; t <= colours; ++t) level.weights[t] = 10;
    for (int r = 0; r < rows; ++r)
      level.grid.push_back(std::vector<SLevelCell>(cols, SLevelCell{SUBSTRATE_MARBLE, CHIP_RANDOM, 0}));
    return level;
  }

  int CountSound(const std::string& name) const {
    int n = 0;
    for (const auto& r : sounds.requests) n += r.name == name;
    return n;
  }
};

TEST_F(FillTest, EveryFillAnimationEndsOnABoardWithoutLines) {
  CLevelDescription level = Level(8, 7, 4); // three colours can all be excluded at one cell; four never are
  level.grid[3][3] = SLevelCell{-1, -1, -1}; // a hole in the middle: the rings pass through it
  std::set<std::string> fills;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    std::srand(seed);
    ASSERT_TRUE(field.UseLevel(level, 1));
    sounds.requests.clear();
    field.StartLevel();
    auto* fill = dynamic_cast<CFillGameFieldState*>(field.GetState().Get());
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(fill->GetStrategy());
    const CBaseFillGameFiledStrategy& running = *fill->GetStrategy();
    fills.insert(typeid(running).name());
    EXPECT_FALSE(field.inputAllowed);
    ASSERT_TRUE(RunWhile(STATE_FILL));
    EXPECT_EQ(StateId(), STATE_IDLE);
    EXPECT_TRUE(field.inputAllowed);
    EXPECT_GE(CountSound("fill_field"), 1);
    EXPECT_EQ(CountSound("put_gem_in_progress"), 1);
    for (int i = 0; i < 100; ++i) field.Update(16.f); // the last chips finish fading in
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 7; ++c) {
        if (r == 3 && c == 3) continue;
        const CChipHolder chip = field.GetChipAt(r, c);
        ASSERT_TRUE(chip) << r << "," << c;
        EXPECT_FALSE(field.FormsLine(chip->GetType(), {r, c})) << r << "," << c;
        EXPECT_FLOAT_EQ(chip->GetAnimation()->GetTransform().opacity, 1.f) << r << "," << c;
        EXPECT_FLOAT_EQ(field.GetCellAt({r, c})->substrateSprite->GetTransform().opacity, 1.f);
        EXPECT_EQ(field.GetCellAt({r, c})->substrateSprite->GetPosition(), CFieldGeometry::Instance().CellToPoint(r, c));
      }
  }
  EXPECT_EQ(fills.size(), 3u); // all three fills were drawn
}

TEST_F(FillTest, TwoColoursStillGiveEveryCellAChip) {
  // Between a a and b b on the other axes no colour is left; the cell draws without the exclusions.
  for (int seed = 1; seed <= 5; ++seed) {
    std::srand(seed);
    ASSERT_TRUE(field.UseLevel(Level(6, 6, 2), 1));
    field.StartLevel();
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) EXPECT_TRUE(field.GetChipAt(r, c)) << seed << ": " << r << "," << c;
    ASSERT_TRUE(RunWhile(STATE_FILL));
  }
}

TEST_F(FillTest, RingsTakeEveryNeighbourInsideTheGridHolesIncluded) {
  Build({"a b",
         "   ",
         "a b"});
  CellPointSet ring, visited{{0, 1}};
  NextFillRing(field, {1, 1}, ring, visited);
  EXPECT_EQ(ring, (CellPointSet{{0, 2}, {1, 0}, {2, 1}, {2, 2}, {1, 2}}));
  ring.clear();
  NextFillRing(field, {0, 0}, ring, {});
  EXPECT_EQ(ring, (CellPointSet{{0, 1}, {1, 0}})); // row 0 is even: its lower neighbours are (1,-1) and (1,0)
}

TEST_F(FillTest, TheHideFadesInDiagonalsThenEmptiesTheGrid) {
  Build({"abcd",
         "efgh",
         "ijkl"});
  field.GoToHide();
  float t = 0.f;
  while (field.GetRowCount() > 0 && t < 5000.f) {
    field.Update(10.f);
    t += 10.f;
  }
  // 100 ms between diagonals: the last one, (2,3), starts after 500 ms and fades for 200.
  EXPECT_GE(t, 100.f * (3 + 4 - 2) + 200.f);
  EXPECT_LT(t, 100.f * (3 + 4 - 2) + 200.f + 50.f);
  EXPECT_EQ(CBaseChip::GetTypeCount(1), 0);
  EXPECT_EQ(StateId(), STATE_HIDE); // it never leaves by itself
}

} // namespace

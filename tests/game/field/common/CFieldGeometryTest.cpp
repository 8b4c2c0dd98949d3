// Cell-to-point values, the point-to-cell round trip and the neighbour table of the hexagonal grid.
#include "game/field/common/CFieldGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The geometry is one shared instance, so the offset a test sets outlives that test. TearDown puts
// both offsets back to 0; otherwise the 117, 53 of the round-trip test would stay in force for
// whatever runs next in the same process.
struct GeometryFixture : ::testing::Test {
  void TearDown() override { CFieldGeometry::Instance().SetForLevel(0.f, 0.f); }
};

TEST_F(GeometryFixture, DefaultsAndCellCentres) {
  CFieldGeometry& g = CFieldGeometry::Instance();
  g.SetForLevel(0.f, 0.f);
  EXPECT_FLOAT_EQ(g.rowPitch, 42.f);
  EXPECT_NEAR(g.columnPitch, 48.4974f, 1e-4);
  EXPECT_FLOAT_EQ(g.halfColumnWidth, 24.f);
  struct Case {
    int row, col;
    // Odd rows are shifted right by 24: cell (1, 0) gives x = 28 + 24 = 52 and y = 28 + 42 = 70.
    // Fractions are dropped: cell (2, 3) gives 28 + 3 * 48.4974 = 173.49, so 173.
    float x, y;
  } cases[] = {{0, 0, 28, 28}, {1, 0, 52, 70}, {0, 1, 76, 28}, {2, 3, 173, 112}, {-1, 0, 52, -14}};
  for (const Case& c : cases) {
    EXPECT_EQ(g.CellToPoint(c.row, c.col), (KW::TPoint<float>{c.x, c.y})) << c.row << "," << c.col;
  }
}

TEST_F(GeometryFixture, PointToCellRoundTripsOverAGridWithTwoOffsets) {
  CFieldGeometry& g = CFieldGeometry::Instance();
  for (auto offset : {KW::TPoint<float>{0.f, 0.f}, KW::TPoint<float>{117.f, 53.f}}) {
    g.SetForLevel(offset.x, offset.y);
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < 12; ++col) {
        const KW::TPoint<float> centre = g.CellToPoint(row, col);
        // The resulting point holds the row in x and the column in y, the reverse of screen order.
        EXPECT_EQ(g.PointToCell(centre), (KW::TPoint<int>{row, col}));
        // A few pixels off the centre still finds the cell.
        EXPECT_EQ(g.PointToCell({centre.x + 9.f, centre.y - 9.f}), (KW::TPoint<int>{row, col}));
        EXPECT_EQ(g.PointToCell({centre.x - 9.f, centre.y + 9.f}), (KW::TPoint<int>{row, col}));
      }
  }
}

TEST_F(GeometryFixture, PointsOutsideTheBoardGiveNegativeCells) {
  CFieldGeometry& g = CFieldGeometry::Instance();
  g.SetForLevel(0.f, 0.f);
  // Column 0 has its centre at x = 28, so x = 1 belongs to column -1, which is found in y.
  EXPECT_EQ(g.PointToCell({1.f, 28.f}).y, -1);
  EXPECT_EQ(g.PointToCell({28.f, -20.f}).x, -1);
}

TEST(GetNeighbour, StepsOnEvenAndOddRows) {
  struct Case {
    int dir;
    // Codes 0, 3, 4, 7, 8 and 11 name no direction and give the cell itself. Code 5 goes to column
    // 3 from the even row but stays in column 4 from the odd one, because odd rows sit half a
    // column to the right.
    KW::TPoint<int> even, odd;
  } cases[] = {{1, {4, 3}, {5, 3}},  {2, {4, 5}, {5, 5}},  {5, {3, 3}, {4, 4}},  {6, {3, 4}, {4, 5}},
               {9, {5, 3}, {6, 4}},  {10, {5, 4}, {6, 5}}, {4, {4, 4}, {5, 4}},  {8, {4, 4}, {5, 4}},
               {3, {4, 4}, {5, 4}},  {7, {4, 4}, {5, 4}},  {11, {4, 4}, {5, 4}}, {0, {4, 4}, {5, 4}}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetNeighbour(c.dir, {4, 4}), c.even) << "code " << c.dir;
    EXPECT_EQ(GetNeighbour(c.dir, {5, 4}), c.odd) << "code " << c.dir;
  }
  // A negative odd row counts as odd.
  EXPECT_EQ(GetNeighbour(DIR_UP_RIGHT, {-1, 2}), (KW::TPoint<int>{-2, 3}));
}

TEST(GetNeighbour, NeighboursAreMutualAndAdjacentOnScreen) {
  const CFieldGeometry& g = CFieldGeometry::Instance();
  for (int row = 0; row < 4; ++row)
    for (int dir : kNeighbourOrder) {
      const KW::TPoint<int> from{row, 3};
      const KW::TPoint<int> to = GetNeighbour(dir, from);
      EXPECT_TRUE(AreNeighbours(to, from));
      const KW::TPoint<float> a = g.CellToPoint(from), b = g.CellToPoint(to);
      // Cell points are whole pixels, so neighbours lie 48 or 49 apart along a row and about
      // hypot(24, 42) = 48.4 apart between rows. The tolerance covers that spread.
      EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 48.5, 1.5);
    }
  EXPECT_FALSE(AreNeighbours({2, 2}, {2, 2}));
  EXPECT_FALSE(AreNeighbours({2, 2}, {2, 4}));
}

} // namespace

// Segmental pairs: halves on each axis travel together and are collected; mismatched or blocked halves stay.
#include "game/field/states/CSegmentalActiveGameFieldState.h"

#include "game/field/chips/CSegmentalChip.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

// Drops segment halves onto small boards and follows the segmental state from its entry to the end
// of the pairs' travel. Put replaces chips on a board that Build has already laid out, and it has
// to come before Enter, because the tests read the records as soon as the state is installed,
// before a frame has run. Frames then move the halves, and the results are read from four places:
// the grid, the goal's counters, the fake scene's pictures and the recorded sounds. The 100 set
// for SegmentMoveTime keeps the travel well inside the frame limits of the loops.
struct SegmentalTest : ::testing::Test, BoardFixture {
  SegmentalTest() { KW::CGameProperties::GetInstance()->SetInt("SegmentMoveTime", 100); }

  // Overwrites whatever chip the cell held. In a CellPoint x is the row and y the column. The cell
  // is used without a check, so p must name an existing cell: a '.' will do, a ' ' will not.
  void Put(const CellPoint& p, int type) {
    CChipHolder chip = CBaseChip::CreateOfType(type);
    chip->PlaceAtCell(p.x, p.y);
    field.GetCellAt(p)->SetChip(chip);
  }
  // A 5x5 board of colours with no run of three, on which the halves are put.
  void BuildQuiet() {
    Build({"abcab",
           "cabca",
           "bcabc",
           "abcab",
           "cabca"});
  }
  KW::THolder<CSegmentalActiveGameFieldState> Enter() {
    KW::THolder<CSegmentalActiveGameFieldState> s(new CSegmentalActiveGameFieldState());
    field.SetState(s);
    return s;
  }
  // Frames of 16 ms until every pair is done; the board goes on to the explosion in the frame after.
  void RunSegmental(const KW::THolder<CSegmentalActiveGameFieldState>& s) {
    // The limit of 500 frames is 8000 ms, so a pair that never finishes fails the test instead of
    // hanging it. The records are tested before each update, so the loop stops on the very frame
    // that empties them, while the state is still the segmental one.
    for (int i = 0; i < 500 && !s->GetRecords().empty(); ++i) field.Update(16.f);
    EXPECT_EQ(StateId(), STATE_SEGMENTAL);
  }
  bool Empty(const CellPoint& p) { return !field.GetChipAt(p); }
};

// The cells are listed in the order the record should hold them, whichever half stands on them:
// first is where the direction starts and second where it leads.
struct AxisCase {
  const char* what;
  int typeFirst, typeSecond;
  CellPoint first, middle, second;
  int direction;
  const char* joined;
};

TEST_F(SegmentalTest, PairsJoinOnEachAxisFromEvenAndOddRows) {
  // Odd rows sit half a cell to the right, so a diagonal changes column only on every other step.
  // Down-right from {0, 1} goes to {1, 1} and then {2, 2}, while from {1, 0} it goes to {2, 1} and
  // then {3, 1}. Both parities are needed to cover the two step patterns.
  const AxisCase cases[] = {
      {"row, even", CHIP_SEGMENT_HOR_1, CHIP_SEGMENT_HOR_2, {0, 0}, {0, 1}, {0, 2}, DIR_RIGHT, "segmental.h_h"},
      {"row, odd, B before A", CHIP_SEGMENT_HOR_2, CHIP_SEGMENT_HOR_1, {1, 1}, {1, 2}, {1, 3}, DIR_RIGHT,
       "segmental.h_h"},
      {"down-right, even", CHIP_SEGMENT_DIAG_2, CHIP_SEGMENT_DIAG_1, {0, 1}, {1, 1}, {2, 2}, DIR_DOWN_RIGHT,
       "segmental.d_d"},
      {"down-right, odd", CHIP_SEGMENT_DIAG_1, CHIP_SEGMENT_DIAG_2, {1, 0}, {2, 1}, {3, 1}, DIR_DOWN_RIGHT,
       "segmental.d_d"},
      {"down-left, even", CHIP_SEGMENT_DIAG_2, CHIP_SEGMENT_DIAG_1, {0, 2}, {1, 1}, {2, 1}, DIR_DOWN_LEFT,
       "segmental.d_bd"},
      {"down-left, odd, universal", CHIP_SEGMENT_UNI_1, CHIP_SEGMENT_UNI_2, {1, 2}, {2, 2}, {3, 1}, DIR_DOWN_LEFT,
       "segmental.ad_bd"},
      {"row, universal", CHIP_SEGMENT_UNI_2, CHIP_SEGMENT_UNI_1, {3, 1}, {3, 2}, {3, 3}, DIR_RIGHT, "segmental.ad_h"},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.what);
    BuildQuiet();
    goal->segmentalCollected = 0;
    goal->pendingPoints = 0;
    // The recorder is shared by the cases, and the check on the first sound below must see this
    // case's entry into the state.
    sounds.requests.clear();
    Put(c.first, c.typeFirst);
    Put(c.second, c.typeSecond);
    KW::THolder<CSegmentalActiveGameFieldState> s = Enter();
    ASSERT_EQ(s->GetRecords().size(), 1u);
    // This refers into the state's own list, which RunSegmental empties, so r must not be read
    // after that call.
    const auto& r = s->GetRecords().front();
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.second, c.second);
    EXPECT_EQ(r.direction, c.direction);
    EXPECT_TRUE(field.segmentalRemoved);
    EXPECT_EQ(sounds.Names().front(), "gravitation_segmental");
    // The scene keeps the pictures of earlier cases, and both "row" cases expect "segmental.h_h",
    // so only the increase can be checked.
    const int before = scene->Count(c.joined);
    RunSegmental(s);
    // The chip between the halves was hit away, and the halves left the board together.
    EXPECT_TRUE(Empty(c.first) && Empty(c.middle) && Empty(c.second));
    EXPECT_EQ(scene->Count(c.joined), before + 1);
    EXPECT_EQ(goal->segmentalCollected, 1);
    // The sum holds however the 75 points are split between pending and already counted.
    EXPECT_EQ(goal->pendingPoints + goal->levelScore, 75);
    const std::vector<std::string> names = sounds.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "take_segmental"), names.end());
    field.Update(16.f);
    EXPECT_NE(StateId(), STATE_SEGMENTAL);
  }
}

TEST_F(SegmentalTest, HalvesThatDoNotFormAPairStay) {
  // Each case breaks one condition. The first uses {0, 1} and {2, 2}, the same diagonal that joins
  // diagonal halves in the test above, so only the type of the halves can keep them apart.
  struct Case {
    const char* what;
    int a, b;
    CellPoint pa, pb;
  } cases[] = {
      {"horizontal halves on a diagonal", CHIP_SEGMENT_HOR_1, CHIP_SEGMENT_HOR_2, {0, 1}, {2, 2}},
      {"diagonal halves on a row", CHIP_SEGMENT_DIAG_1, CHIP_SEGMENT_DIAG_2, {2, 0}, {2, 3}},
      {"halves of two kinds", CHIP_SEGMENT_HOR_1, CHIP_SEGMENT_UNI_2, {2, 0}, {2, 3}},
      {"two halves of one type", CHIP_SEGMENT_UNI_1, CHIP_SEGMENT_UNI_1, {2, 0}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildQuiet();
    Put(c.pa, c.a);
    Put(c.pb, c.b);
    KW::THolder<CSegmentalActiveGameFieldState> s = Enter();
    EXPECT_TRUE(s->GetRecords().empty());
    EXPECT_FALSE(field.segmentalRemoved);
    field.Update(16.f);
    EXPECT_NE(StateId(), STATE_SEGMENTAL);
    EXPECT_EQ(field.GetChipKindAt(c.pa.x, c.pa.y), c.a);
    EXPECT_EQ(field.GetChipKindAt(c.pb.x, c.pb.y), c.b);
  }
}

TEST_F(SegmentalTest, AFrozenHalfIsNeverPairedAndTheNearerHalfIs) {
  BuildQuiet();
  // The right half at column 4 could go with the left half at column 2 or at column 0; one record
  // starting at {0, 2} shows that the nearer one wins.
  Put({0, 0}, CHIP_SEGMENT_HOR_1);
  Put({0, 2}, CHIP_SEGMENT_HOR_1);
  Put({0, 4}, CHIP_SEGMENT_HOR_2);
  Put({2, 0}, CHIP_SEGMENT_HOR_1);
  Put({2, 4}, CHIP_SEGMENT_HOR_2);
  // The ice belongs to the chip object, so it has to be added after Put has placed that chip.
  CChipHolder frozen = field.GetChipAt(2, 0);
  frozen->SetDecorations(DECOR_ICE);
  for (int i = 0; i < 3; ++i) frozen->ThickenIce();
  KW::THolder<CSegmentalActiveGameFieldState> s = Enter();
  ASSERT_EQ(s->GetRecords().size(), 1u);
  EXPECT_EQ(s->GetRecords().front().first, (CellPoint{0, 2}));
  EXPECT_EQ(s->GetRecords().front().second, (CellPoint{0, 4}));
}

TEST_F(SegmentalTest, AHoleStopsTheHalvesAndTwoPairsScoreTwice) {
  Build({"abcabca",
         "cab bca",
         "bcabcab"});
  Put({1, 0}, CHIP_SEGMENT_HOR_1); // a hole at (1, 3) lies between these two
  Put({1, 6}, CHIP_SEGMENT_HOR_2);
  Put({0, 0}, CHIP_SEGMENT_UNI_1); // side by side: no cell between, still collected
  Put({0, 1}, CHIP_SEGMENT_UNI_2);
  Put({2, 1}, CHIP_SEGMENT_UNI_1);
  Put({2, 5}, CHIP_SEGMENT_UNI_2);
  KW::THolder<CSegmentalActiveGameFieldState> s = Enter();
  // A hole does not prevent pairing: the halves of row 1 are recorded like the other two pairs,
  // and only their travel is cut short.
  ASSERT_EQ(s->GetRecords().size(), 3u);
  RunSegmental(s);
  EXPECT_EQ(goal->segmentalCollected, 2);
  // Two collected pairs at 75 points each; the blocked pair adds nothing.
  EXPECT_EQ(goal->pendingPoints + goal->levelScore, 150);
  // The blocked halves moved up to the hole and stayed, drawn at their new cells.
  EXPECT_EQ(field.GetChipKindAt(1, 2), CHIP_SEGMENT_HOR_1);
  EXPECT_EQ(field.GetChipKindAt(1, 4), CHIP_SEGMENT_HOR_2);
  const CFieldGeometry& g = CFieldGeometry::Instance();
  EXPECT_EQ(field.GetChipAt(1, 2)->GetAnimation()->GetPosition(), g.CellToPoint(1, 2));
  EXPECT_TRUE(Empty({1, 0}) && Empty({1, 1}) && Empty({1, 5}) && Empty({1, 6}));
}

TEST_F(SegmentalTest, HalvesBlockedByAHoleEndTheTurn) {
  struct Case {
    const char* what;
    std::string row;
    CellPoint a, b;         // the two halves
    CellPoint endA, endB;   // where they stand when the turn is over
  } cases[] = {
      {"one hole between them", ". .", {0, 0}, {0, 2}, {0, 0}, {0, 2}},
      {"they travel up to the hole, then stay", ".a b.", {0, 0}, {0, 4}, {0, 1}, {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build({c.row});
    Put(c.a, CHIP_SEGMENT_HOR_1);
    Put(c.b, CHIP_SEGMENT_HOR_2);
    sounds.requests.clear();
    Enter();
    ASSERT_TRUE(RunUntilIdle(3000));
    EXPECT_EQ(field.GetChipKindAt(c.endA.x, c.endA.y), CHIP_SEGMENT_HOR_1);
    EXPECT_EQ(field.GetChipKindAt(c.endB.x, c.endB.y), CHIP_SEGMENT_HOR_2);
    EXPECT_EQ(goal->segmentalCollected, 0);
    const std::vector<std::string> names = sounds.Names();
    // A second request would mean that the blocked pair had been set moving again later in the
    // turn. None at all is accepted too, since halves already beside the hole have nowhere to go.
    EXPECT_LE(std::count(names.begin(), names.end(), "gravitation_segmental"), 1);
  }
}

} // namespace

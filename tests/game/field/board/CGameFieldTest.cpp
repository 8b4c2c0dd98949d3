// The board: selection, swaps with and without a line, the line test on the three axes, combos and the combo meter.
#include "game/field/board/CGameField.h"

#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

struct GameFieldTest : ::testing::Test, BoardFixture {};

TEST_F(GameFieldTest, SelectionMovesToAFarCellAndAFalseMoveSwapsBack) {
  Build({"abcM",
         "defM",
         "ghiM"});
  field.GoToIdle();
  field.SelectCell({0, 0});
  EXPECT_EQ(field.GetChipAt(0, 0)->GetState(), CHIP_SELECTED);
  field.SelectCell({2, 3}); // not a neighbour: the selection moves there
  ASSERT_EQ(field.selection.size(), 1u);
  EXPECT_EQ(field.selection[0], (CellPoint{2, 3}));
  EXPECT_EQ(field.GetChipAt(0, 0)->GetState(), CHIP_IDLE);
  field.SelectCell({0, 0});
  field.SelectCell({0, 1}); // a and b swapped make no line
  EXPECT_EQ(field.selection.size(), 2u);
  EXPECT_EQ(Rows()[0], "abcM"); // swapped back in the grid at once
  EXPECT_FALSE(field.moveMade);
  EXPECT_FALSE(field.selectionSettled);
  ASSERT_FALSE(sounds.requests.empty());
  EXPECT_EQ(sounds.requests.back(), (RecordingSounds::Request{"false_move", 1, 50.f, 0.f}));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(field.selection.empty());
  EXPECT_EQ(StateId(), STATE_IDLE); // a false move never leaves idle
  EXPECT_EQ(field.movesMade, 0);
}

TEST_F(GameFieldTest, AnAcceptedSwapStartsTheMoveAndItsBookkeeping) {
  Build({"MaMM",
         "MbaM",
         "MMaM"});
  // (0,1) down-right is (1,1), (1,1) down-right is (2,2): swapping b and a puts a at (1,1) between two a's.
  field.GoToIdle();
  field.combosThisMove = 2;
  field.whirlwindCharge = 9;
  field.SelectCell({1, 2});
  field.SelectCell({1, 1});
  EXPECT_TRUE(field.moveMade);
  EXPECT_EQ(Rows()[1], "MabM");
  EXPECT_EQ(field.movedCells, (std::vector<CellPoint>{{1, 2}, {1, 1}}));
  EXPECT_EQ(field.combosPending, 2);
  EXPECT_EQ(field.combosThisMove, -1);
  EXPECT_EQ(field.movesMade, 1);
  EXPECT_EQ(field.whirlwindCharge, 10);
  EXPECT_EQ(field.GetShownWhirlwinds(), 1);
  EXPECT_TRUE(goal->letterDue && goal->artefactDue && goal->fireDue);
  EXPECT_EQ(field.GetChipAt(1, 1)->GetState(), CHIP_MOVING);
}

TEST_F(GameFieldTest, TheMouseSelectsIdleChipsAndRefusesFrozenOnes) {
  Build({"abcM",
         "dbfM"});
  field.GoToIdle();
  KW::CMouse* mouse = KW::CMouse::GetInstance();
  KW::CKeyset* keys = KW::CKeyset::GetInstance();
  auto pointAt = [&](int r, int c) {
    const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(r, c);
    mouse->fx = p.x;
    mouse->fy = p.y;
  };
  field.GetChipAt(1, 0)->SetDecorations(DECOR_ICE);
  for (int i = 0; i < 3; ++i) field.GetChipAt(1, 0)->ThickenIce();
  sounds.requests.clear();
  pointAt(1, 0);
  keys->flags[18] = 1;
  field.Update(16.f);
  EXPECT_TRUE(field.selection.empty());
  EXPECT_EQ(keys->flags[18], 0);
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"try_select_frozen_item"});

  pointAt(0, 0);
  keys->flags[18] = 1;
  field.Update(16.f);
  ASSERT_EQ(field.selection.size(), 1u);
  EXPECT_EQ(keys->flags[18], 1); // held: moving onto a neighbour selects it too
  keys->flags[18] = 0; // released
  keys->flags[47] = 1;
  field.Update(16.f);
  EXPECT_TRUE(field.selection.empty()); // the cancel button unselects
  EXPECT_EQ(keys->flags[47], 0);

  keys->flags[18] = 1;
  field.Update(16.f);
  pointAt(0, 1); // held down and moved onto the neighbour: the swap starts (a false move here)
  field.Update(16.f);
  EXPECT_EQ(field.selection.size(), 2u);
  EXPECT_EQ(keys->flags[18], 0);
}

TEST_F(GameFieldTest, AMovedNegativeChipSoilsItsCellOnce) {
  Build({"NM",
         "MN"});
  field.GetCellAt({1, 1})->SetSubstrate(SUBSTRATE_STONE, true);
  field.selection = {{0, 0}, {1, 1}};
  field.moveMade = true;
  field.ClearSelection();
  EXPECT_EQ(CFieldContext::Instance().substrateCounts[SUBSTRATE_STONE], 2); // (0,0) turned, (1,1) was stone
  EXPECT_FALSE(field.moveMade);
  EXPECT_TRUE(field.selection.empty());
}

TEST_F(GameFieldTest, MissingChipLogsAndUndoesTheMove) {
  Build({"ab.M"});
  field.selection = {{0, 1}, {0, 2}};
  field.DoMove();
  EXPECT_TRUE(hge.HasLog("Can't do move"));
  EXPECT_FALSE(field.moveMade);
  EXPECT_TRUE(field.selection.empty());
  EXPECT_EQ(Rows()[0], "a.bM"); // the grid swap is undone: the caller had swapped b to (0,2)
}

// FormsLine for a colour placed at a cell, on rows of both parities and all three axes.
TEST_F(GameFieldTest, LinesOnTheThreeAxes) {
  Build({"MMMMMM",
         "MMMMMM",
         "MMMMMM",
         "MMMMMM",
         "MMMMMM"});
  struct Case {
    std::vector<CellPoint> sameColour;
    CellPoint at;
    bool line;
  };
  const Case cases[] = {
      {{{2, 0}, {2, 1}}, {2, 2}, true},           // two to the left
      {{{2, 1}, {2, 3}}, {2, 2}, true},           // one on each side
      {{{2, 1}}, {2, 2}, false},                  // one on one side only
      {{{1, 1}, {3, 1}}, {2, 2}, false},          // not one line
      {{{0, 1}, {1, 1}}, {2, 2}, true},           // 5/10 axis from an even row: (0,1) (1,1) (2,2)
      {{{1, 1}, {3, 2}}, {2, 2}, true},           // 5/10 through an even row
      {{{1, 3}, {3, 3}}, {2, 3}, false},          // 1 and 3 are not on one diagonal of (2,3)
      {{{2, 3}, {4, 4}}, {3, 3}, true},           // 5/10 through an odd row: (2,3) (3,3) (4,4)
      {{{2, 4}, {4, 3}}, {3, 3}, true},           // 6/9 through an odd row: (2,4) (3,3) (4,3)
      {{{1, 2}, {3, 1}}, {2, 2}, true},           // 6/9 through an even row: (1,2) (2,2) (3,1)
      {{{1, 2}, {3, 2}}, {2, 2}, false},          // up-right and down-right lie on different axes
  };
  for (const Case& c : cases) {
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 6; ++col) {
        CChipHolder chip = CBaseChip::CreateOfType(CHIP_MAGIC);
        field.GetCellAt({r, col})->SetChip(chip);
      }
    for (const CellPoint& p : c.sameColour) field.GetCellAt(p)->SetChip(CBaseChip::CreateOfType(3));
    EXPECT_EQ(field.FormsLine(3, c.at), c.line) << "at " << c.at.x << "," << c.at.y;
  }
}

TEST_F(GameFieldTest, FrozenAndExplodingChipsInterruptALine) {
  Build({"ccMcc"});
  EXPECT_TRUE(field.FormsLine(3, {0, 2}));
  field.GetChipAt(0, 1)->SetDecorations(DECOR_ICE);
  for (int i = 0; i < 3; ++i) field.GetChipAt(0, 1)->ThickenIce();
  EXPECT_EQ(field.CountSameColour({0, 2}, DIR_LEFT, 3), 0); // frozen solid
  EXPECT_EQ(field.CountSameColour({0, 2}, DIR_RIGHT, 3), 2);
  field.GetChipAt(0, 3)->ExplodeAfter(10.f, {0, 3});
  EXPECT_EQ(field.CountSameColour({0, 2}, DIR_RIGHT, 3), 0); // exploding
  EXPECT_FALSE(field.FormsLine(3, {0, 2}));
}

TEST_F(GameFieldTest, CombosCountFromTheSecondRunOfAMove) {
  Build({"MMMM"});
  field.combosThisMove = -1;
  field.RegisterCombo({{0, 0}, {0, 2}});
  EXPECT_EQ(goal->combosMade, 0);
  field.RegisterCombo({{0, 0}, {2, 3}});
  EXPECT_EQ(goal->combosMade, 1);
  EXPECT_EQ(goal->pendingPoints, 20);
  field.UpdateComboMeter();
  EXPECT_EQ(field.combosPending, 1);
  EXPECT_FLOAT_EQ(field.GetComboBarValue(), 1.f / 13.f);
}

struct ComboShot {
  int meter, pending;
  int silver, gold, meterAfter;
};

TEST_F(GameFieldTest, ComboMeterShotsTurnCellsSilverAndGold) {
  const ComboShot cases[] = {{0, 3, 1, 0, 3}, {10, 3, 1, 1, 13}, {0, 2, 0, 0, 2}, {13, 13, 0, 3, 13}};
  for (const ComboShot& c : cases) {
    Build({"MMMM", "MMMM"});
    field.comboMeter = c.meter;
    field.combosPending = c.pending;
    field.ShootComboMeter();
    EXPECT_EQ(CFieldContext::Instance().substrateCounts[SUBSTRATE_SILVER], c.silver) << c.meter << "+" << c.pending;
    EXPECT_EQ(CFieldContext::Instance().substrateCounts[SUBSTRATE_GOLD], c.gold) << c.meter << "+" << c.pending;
    EXPECT_EQ(goal->silverShots, c.silver);
    EXPECT_EQ(goal->goldShots, c.gold);
    EXPECT_EQ(field.comboMeter, c.meterAfter);
    EXPECT_EQ(field.combosPending, 0);
    EXPECT_EQ(static_cast<int>(field.GetFlyObjects().size()), c.silver + c.gold);
  }
}

TEST_F(GameFieldTest, TheComboEyeOpensAtThreePointsAndClosesWhenTheMeterShoots) {
  Build({"MMMM"});
  player.counters[PLAYER_WHIRLWIND] = 23;
  field.AttachHud(KW::CAnimationHandle());
  EXPECT_EQ(field.whirlwindCharge, 23);
  EXPECT_EQ(field.GetShownWhirlwinds(), 2);
  FakeAnimation* eye = scene->Last("screen_game.shot_combometr_eye");
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->played, std::vector<std::string>{"_close"});
  field.combosPending = 2;
  field.UpdateComboMeter();
  EXPECT_FALSE(field.comboEyeOpen);
  field.combosThisMove = 1;
  field.UpdateComboMeter();
  EXPECT_TRUE(field.comboEyeOpen);
  EXPECT_EQ(eye->played.back(), "_open");
  field.ShootComboMeter();
  EXPECT_FALSE(field.comboEyeOpen);
  EXPECT_EQ(eye->played.back(), "_close");
  EXPECT_EQ(field.comboMeter, 3);
  field.UpdateComboTimeOut();
  EXPECT_EQ(field.comboWindow, 5000.f);
  field.comboMeter = 8;
  field.UpdateComboTimeOut();
  EXPECT_EQ(field.comboWindow, 3000.f);
}

TEST_F(GameFieldTest, ComboMeterWithoutMarbleCellsOnlyAddsThePendingCombos) {
  Build({"MM"});
  field.GetCellAt({0, 0})->SetSubstrate(SUBSTRATE_GOLD, true);
  field.GetCellAt({0, 1})->SetBlock(BLOCK_POCKET);
  field.combosPending = 5;
  field.ShootComboMeter();
  EXPECT_EQ(field.comboMeter, 5);
  EXPECT_TRUE(field.GetFlyObjects().empty());
}

} // namespace

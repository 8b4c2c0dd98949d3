// Explosions and scoring: a scripted game's cascade to the exact points, bonuses from large moves, blasts.
#include "game/field/states/CExplodeGameFieldState.h"

#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

struct ExplodeTest : ::testing::Test, BoardFixture {
  // Explodes the board as the state after a move does, with the given moved cells.
  KW::THolder<CExplodeGameFieldState> ExplodeWithMoved(const std::vector<CellPoint>& moved) {
    field.movedCells = moved;
    field.movedCellPending[0] = field.movedCellPending[1] = true;
    KW::THolder<CExplodeGameFieldState> s(new CExplodeGameFieldState());
    field.SetState(s);
    return s;
  }
};

// The strongest check of the rules: one move through the same classes the game uses, from the click to idle.
TEST_F(ExplodeTest, ScriptedGameScoresItsCascadeExactly) {
  Build({"MMMMMM",
         "MMMMMM",
         "MMMMMM",
         "MMMMMM",
         "MMbbaM",
         "bbaacM"});
  field.GoToIdle();
  // The a at (4,4) goes down to (5,4): a a a explodes in row 5 (3 chips, 30 points); the columns above fall
  // straight down, and row 5 becomes b b b b c: a cascade of 4 (40 + 15) that is the move's first combo (20).
  field.SelectCell({4, 4});
  field.SelectCell({5, 4});
  ASSERT_TRUE(field.moveMade);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(goal->levelScore, 30 + 55 + 20);
  EXPECT_EQ(goal->combosMade, 1);
  EXPECT_EQ(goal->chipsFromMarble, 7);
  EXPECT_EQ(goal->pendingPoints + goal->pendingExtraPoints, 0);
  EXPECT_EQ(field.GetShownScore(), 105);
  EXPECT_EQ(field.cascadeLevel, 0);
  EXPECT_EQ(field.movesMade, 1);
  // Seven chips left the board and seven magic artefacts came in at the top: nothing is empty, nothing matches.
  for (const std::string& row : Rows()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
  EXPECT_EQ(CBaseChip::GetTypeCount(2), 0);
  EXPECT_EQ(CBaseChip::GetTypeCount(1), 0);
  EXPECT_EQ(CBaseChip::GetTypeCount(3), 1);
  std::vector<std::string> names = sounds.Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "explode_item_1"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "explode_item_2"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "after_fall_down"), names.end());
}

struct BonusCase {
  std::vector<std::string> rows;
  std::vector<CellPoint> moved;
  int bonus;     // on the first moved cell
  int points;    // of this explosion; a second run of the move is a combo (20)
};

TEST_F(ExplodeTest, LargeMovesLeaveTheirBonus) {
  const BonusCase cases[] = {
      {{"aaaaMMMM", "MMMMMMMM"}, {{0, 0}, {1, 0}}, BONUS_HEX, 30},                // 4: hex, n = 3
      {{"aaaaaMMM", "MMMMMMMM"}, {{0, 0}, {1, 0}}, BONUS_ONE_LINE, 40 + 15},      // 5: one line
      {{"aaaaaaMM", "MMMMMMMM"}, {{0, 0}, {1, 0}}, BONUS_X_LINES, 50 + 30},       // 6: X lines
      {{"aaaaaaaM", "MMMMMMMM"}, {{0, 0}, {1, 0}}, BONUS_THREE_LINES, 60 + 45},   // 7: three lines
      {{"aaaMMMMM", "MMMMMMMM"}, {{0, 0}, {1, 0}}, BONUS_NONE, 30},               // 3: no bonus
      // Runs of 3 through each swapped cell count 3 + 3: X lines on the first swapped cell.
      {{"aaaMMMMM", "MMMMbbbM"}, {{0, 2}, {1, 4}}, BONUS_X_LINES, 50 + 30 + 20},
      // An L through one moved cell counts the shared cell once: 3 + 2 = 5, one line.
      {{"aaaMMMMM", "MMaMMMMM", "MMMaMMMM"}, {{0, 2}, {0, 7}}, BONUS_ONE_LINE, 40 + 15 + 20},
  };
  for (const BonusCase& c : cases) {
    sounds.requests.clear();
    Build(c.rows);
    KW::THolder<CExplodeGameFieldState> s = ExplodeWithMoved(c.moved);
    const CChipHolder first = field.GetChipAt(c.moved[0]);
    // The new bonus stays on its cell; without one the cell was emptied.
    EXPECT_EQ(first ? first->GetBonusType() : BONUS_NONE, c.bonus) << c.rows[0];
    EXPECT_EQ(static_cast<bool>(first), c.bonus != BONUS_NONE) << c.rows[0];
    EXPECT_EQ(goal->levelScore, c.points) << c.rows[0];
    EXPECT_EQ(field.cascadeLevel, 1);
    EXPECT_TRUE(field.movedCells.empty());
    const std::vector<std::string> names = sounds.Names();
    const bool exploded = std::find(names.begin(), names.end(), "explode_item_1") != names.end();
    EXPECT_EQ(exploded, c.bonus == BONUS_NONE) << c.rows[0]; // a new bonus brings its own sound instead
  }
}

TEST_F(ExplodeTest, ACascadeMakesNoBonusAndScoresItsExtraPoints) {
  Build({"aaaaMM", "MMMMMM"});
  field.cascadeLevel = 1;
  KW::THolder<CBaseGameFieldState> s(new CContinueExplodeGameFieldState());
  field.SetState(s);
  EXPECT_EQ(goal->levelScore, 40 + 15);
  EXPECT_EQ(field.cascadeLevel, 2);
  EXPECT_EQ(Rows()[0], "....MM");
  EXPECT_EQ(sounds.Names().back(), "explode_item_2");
  EXPECT_EQ(sounds.requests.back().delay, 50.f);
}

TEST_F(ExplodeTest, AChainedChipLosesALevelAndStays) {
  Build({"aaaMM", "MMMMM"});
  field.GetChipAt(0, 1)->SetDecorations(DECOR_CHAIN_2);
  ExplodeWithMoved({});
  EXPECT_EQ(goal->levelScore, 30); // still counted among the matched chips
  EXPECT_EQ(Rows()[0], ".a.MM");
  EXPECT_EQ(field.GetChipAt(0, 1)->GetDecorationLevel(DECOR_CHAINED), 1);
  EXPECT_EQ(goal->chipsFromMarble, 2);
}

TEST_F(ExplodeTest, BonusBlastsDestroyTheirShapesAndScoreEachCell) {
  // A hex bonus in a line of three blasts its six neighbours that can be blasted (four colours here).
  Build({"MMdMM",
         "MaaaM",
         "MMeMM"});
  field.GetChipAt(1, 2)->SetBonus(BONUS_HEX, true);
  KW::THolder<CExplodeGameFieldState> s = ExplodeWithMoved({});
  // (1,2) odd: neighbours (0,2) (0,3) (1,1) (1,3) (2,2) (2,3); (1,1) and (1,3) are in the match.
  EXPECT_EQ(goal->levelScore, 30 + 10 * 4);
  EXPECT_EQ(s->GetPostDelay(), 1000.f);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"MM.MM", "M...M", "MM.MM"}));
  const std::vector<std::string> names = sounds.Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "explode_bonus_1"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "explode_item_1"), names.end()); // a bonus fired

  // A one-line bonus clears its row both ways; a bonus in the blast is only destroyed.
  const int hexEffects = scene->Count("bonus.bonus_hex_blast");
  Build({"bcaaadbe",
         "MMMMMMMM"});
  field.GetChipAt(0, 3)->SetBonus(BONUS_ONE_LINE, true);
  field.GetChipAt(0, 6)->SetBonus(BONUS_HEX, true);
  ExplodeWithMoved({});
  EXPECT_EQ(Rows()[0], "........");
  EXPECT_EQ(Rows()[1], "MMMMMMMM");
  // 3 matched; the blast takes all seven other chips of the row, the two a's beside the bonus among them.
  EXPECT_EQ(goal->levelScore, 30 + 10 * 7);
  EXPECT_EQ(field.GetFlyObjects().size(), 2u); // one flight each way
  EXPECT_EQ(scene->Count("bonus.bonus_hex_blast"), hexEffects); // the hex bonus in the blast never fired
}

TEST_F(ExplodeTest, NoMatchEndsTheTurnByItsBranch) {
  struct Case {
    bool segmental, fireBurned, ice;
    int state;
  };
  const Case cases[] = {{true, false, false, STATE_SEGMENTAL}, // fall finds nothing to move: segmental
                        {false, true, false, STATE_IDLE},
                        {false, false, true, STATE_WAIT_FREEZ},
                        {false, false, false, STATE_IDLE}}; // fire burn with nothing to burn ends in idle
  for (const Case& c : cases) {
    Build({"abab", "baba"});
    if (c.ice) field.GetCellAt({0, 0})->SetFlags(CELL_ICE);
    field.segmentalRemoved = c.segmental;
    field.fireBurned = c.fireBurned;
    field.GoToExplode();
    EXPECT_EQ(StateId(), c.state);
    EXPECT_EQ(field.GetChipAt(0, 1)->IsIced(), c.ice); // the ice froze the free neighbours
    EXPECT_EQ(field.GetChipAt(1, 0)->IsIced(), c.ice);
  }
}

TEST_F(ExplodeTest, TheFallAfterAnExplosionWaitsForBothDelays) {
  Build({"aaaMM", "MMMMM"});
  KW::THolder<CExplodeGameFieldState> s = ExplodeWithMoved({});
  EXPECT_EQ(s->GetPreDelay(), 150.f);
  float t = 0.f;
  while (StateId() == STATE_CONTINUE_EXPLODE && t < 5000.f) {
    field.Update(10.f);
    t += 10.f;
  }
  EXPECT_EQ(StateId(), STATE_FALL);
  EXPECT_GE(t, 150.f + 500.f);
  EXPECT_LE(t, 150.f + 500.f + 30.f);
}

} // namespace

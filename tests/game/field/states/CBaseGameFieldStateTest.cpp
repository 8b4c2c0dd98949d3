// The board's state machine: a level's start, the turn's end through ice and fire, moves outside idle, records.
#include "game/field/states/CBaseGameFieldState.h"

#include "core/io/CMemoryStream.h"
#include "game/field/states/CContinueExplodeGameFieldState.h"
#include "game/field/states/CFillGameFieldState.h"
#include "game/field/states/CHideGameFieldState.h"
#include "game/field/states/CWaitFreezGameFieldState.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

// Puts the fixture's field into one state after another and reads the outcome from its state id,
// cells and flags. Time moves on through Update or RunWhile, so a test can look at a state just
// after it was entered and again once it has run out. The last test instead calls Write on states
// it makes itself and compares the bytes.
struct StateTest : ::testing::Test, BoardFixture {};

// A state that only waits, as the whirlwind's fall does while the player clicks.
struct WaitingState : CBaseGameFieldState {
  int GetId() override { return STATE_FALL; }
  void Update(const float&) override {}
};

TEST_F(StateTest, ALevelStartsByFillingTheBoardWithoutLines) {
  CLevelDescription level;
  level.goalType = GOAL_EXPLODE_CHIPS;
  level.goalCount = 50;
  level.weights.assign(18, 0);
  // Four kinds are enough for a board without lines: a cell may have to avoid up to three, one for
  // each axis, and one is still left to draw.
  for (int t = 1; t <= 4; ++t) level.weights[t] = 10;
  for (int r = 0; r < 8; ++r) level.grid.push_back(std::vector<SLevelCell>(8, SLevelCell{SUBSTRATE_MARBLE, CHIP_RANDOM, 0}));
  level.grid[0][0] = SLevelCell{-1, -1, -1};              // a hole
  level.grid[1][1] = SLevelCell{SUBSTRATE_STONE, 2, 0x10}; // a fixed chip on an iced stone cell
  level.specialCells = {{7, 7, BLOCK_POCKET}};
  for (int seed : {1, 2, 3}) {
    std::srand(seed);
    ASSERT_TRUE(field.UseLevel(level, 3));
    field.StartLevel();
    EXPECT_EQ(StateId(), STATE_FILL);
    EXPECT_FALSE(field.inputAllowed);
    EXPECT_FALSE(field.GetCellAt({0, 0}));
    EXPECT_EQ(field.GetChipKindAt(1, 1), 2);
    EXPECT_TRUE(field.GetCellAt({1, 1})->HasIce());
    EXPECT_EQ(field.GetCellAt({7, 7})->GetBlock(), BLOCK_POCKET);
    EXPECT_EQ(field.GetStrategy()->stonesAtStart, 1);
    // This scan comes before the first update, so the chips are already dealt when the fill
    // animation begins. The hole has no chip, hence the check for one.
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        if (field.GetChipAt(r, c)) {
          EXPECT_FALSE(field.FormsLine(field.GetChipKindAt(r, c), {r, c})) << r << "," << c;
        }
      }
    ASSERT_TRUE(RunWhile(STATE_FILL));
    EXPECT_EQ(StateId(), STATE_IDLE);
    EXPECT_TRUE(field.inputAllowed);
  }
  const RecordingSounds::Request start{"level_start", 1, 200.f, 0.f};
  EXPECT_NE(std::find(sounds.requests.begin(), sounds.requests.end(), start), sounds.requests.end());
}

TEST_F(StateTest, TheIceWaitLeadsThroughFireBurnToIdle) {
  Build({"ab"});
  field.cascadeLevel = 3;
  field.GoToWaitFreez();
  // 29 updates of 10 ms make 290 ms, just short of the 300 ms wait; the two after the check bring
  // it to 310.
  for (int t = 0; t < 290; t += 10) field.Update(10.f);
  EXPECT_EQ(StateId(), STATE_WAIT_FREEZ);
  field.Update(10.f);
  field.Update(10.f);
  EXPECT_EQ(StateId(), STATE_IDLE);
  EXPECT_FALSE(field.fireBurned); // cleared when idle came
  EXPECT_EQ(field.cascadeLevel, 0);
}

TEST_F(StateTest, AMoveOutsideIdleStartsNoTurn) {
  Build({"aMa",
         "MaM"});
  field.inputAllowed = true;
  field.SetState(KW::THolder<CBaseGameFieldState>(new WaitingState()));
  field.SelectCell({1, 1});
  field.SelectCell({0, 1}); // the a rises between the two others
  // The swap puts a a a in row 0, a move that would explode if it were made in idle. The state
  // below must hold although that line is ready.
  ASSERT_TRUE(field.moveMade);
  for (int i = 0; i < 100; ++i) field.Update(16.f);
  EXPECT_EQ(StateId(), STATE_FALL);
  EXPECT_EQ(field.selection.size(), 2u); // kept until idle comes
}

TEST_F(StateTest, TheHideStateEmptiesTheBoard) {
  Build({"ab"});
  field.GoToHide();
  for (int i = 0; i < 100 && field.GetRowCount() > 0; ++i) field.Update(16.f);
  EXPECT_EQ(field.GetRowCount(), 0);
  // Type 1 is the a, so the chips themselves are gone and not just the rows.
  EXPECT_EQ(CBaseChip::GetTypeCount(1), 0);
}

TEST_F(StateTest, StatesWriteTheirIdWithALogLine) {
  Build({"ab"});
  KW::CMemoryOutputStream out;
  KW::THolder<CBaseGameFieldState> wait(new CWaitFreezGameFieldState());
  wait->Write(out);
  EXPECT_EQ(out.bytes, (std::vector<unsigned char>{6, 0, 0, 0})); // little-endian
  EXPECT_TRUE(hge.HasLog("CWaitFreezGameFieldState::Write"));
  KW::CMemoryOutputStream explosion;
  KW::THolder<CBaseGameFieldState> cont(new CContinueExplodeGameFieldState());
  cont->Write(explosion);
  // Four bytes of id as above, then nine more that this state adds. An id below 256 shows whole in
  // the first byte.
  EXPECT_EQ(explosion.bytes.size(), 4u + 1u + 8u);
  EXPECT_EQ(explosion.bytes[0], STATE_CONTINUE_EXPLODE);
  KW::CMemoryOutputStream none;
  KW::THolder<CBaseGameFieldState> hide(new CHideGameFieldState());
  hide->Write(none);
  EXPECT_TRUE(none.bytes.empty());
}

} // namespace

// Falls: chips slide from the upper neighbours, new chips come in at the top, blocked chips stay, passes end.
#include "game/field/states/CFallDownChipsGameFieldState.h"

#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

struct FallTest : ::testing::Test, BoardFixture {
  KW::THolder<CFallDownChipsGameFieldState> Pass() {
    KW::THolder<CFallDownChipsGameFieldState> s(new CFallDownChipsGameFieldState());
    field.SetState(s);
    return s;
  }
  // Lets every moved chip land and runs the passes until the board leaves the fall state.
  void FallToTheEnd() {
    for (int i = 0; i < 1000 && StateId() == STATE_FALL; ++i) field.Update(16.f);
  }
};

TEST_F(FallTest, ColumnsSinkAndTheTopTakesNewChips) {
  Build({"abc",
         "d.f",
         "g.i"});
  goal->deal = {5, 6};
  KW::THolder<CFallDownChipsGameFieldState> s = Pass();
  // Coin 0, bottom-up and from the right: (2,1) even tries up-right (1,1), empty, then up-left (1,0) d; the
  // cells emptied on the way fill in the same pass, from (0,1) and (0,0), and the top row takes e and f.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"fec", "abf", "gdi"}));
  EXPECT_EQ(s->GetPassCounter(), 1);
  EXPECT_EQ(s->GetMovedSet().size(), 5u);
  CFallDownChipsGameFieldState::SideCoin() = 0;
  FallToTheEnd();
  EXPECT_EQ(StateId(), STATE_SEGMENTAL); // a pass that moved nothing
  for (const std::string& row : Rows()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
  EXPECT_EQ(goal->deal.size(), 0u); // both scripted chips came in at the top
}

TEST_F(FallTest, FrozenAndChainedChipsDoNotSlide) {
  Build({" a ",
         " . "});
  field.GetChipAt(0, 1)->SetDecorations(DECOR_CHAIN_1);
  Pass();
  // (1,1) odd: up-left (0,1) holds a chained chip; up-right (0,2) is no cell. Rule 4 needs (1,2), which is none.
  EXPECT_EQ(Rows(), (std::vector<std::string>{" a ", " . "}));
  EXPECT_EQ(StateId(), STATE_SEGMENTAL);
}

TEST_F(FallTest, AChipSlidesInBesideAHole) {
  Build({"a b",
         "c.d"});
  field.GetChipAt(0, 0)->SetDecorations(DECOR_ICE);
  for (int i = 0; i < 3; ++i) field.GetChipAt(0, 0)->ThickenIce();
  goal->deal = {7};
  Pass();
  // (1,1) odd: up-left (0,1) is no cell, up-right (0,2) holds a chip that can move: it slides in, and the
  // top cell it left takes a new chip.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a g", "cbd"}));
  EXPECT_EQ(field.GetChipAt(1, 1)->GetState(), CHIP_MOVING);
}

TEST_F(FallTest, PullRulesPickTheSideANewChipComesFrom) {
  // (1,1) odd: A = (0,1) a chip that cannot move, B = (0,2) no cell, and (1,2) exists: rule 4, a new chip from B.
  Build({"Ma ",
         "M.M"});
  field.GetChipAt(0, 1)->SetDecorations(DECOR_CHAIN_1);
  goal->deal = {9};
  Pass();
  EXPECT_EQ(field.GetChipKindAt(1, 1), 9);
  EXPECT_EQ(field.GetChipAt(1, 1)->GetMoveStrategy()->IsFinished(), false);
}

TEST_F(FallTest, APocketOnlyTakesAnArtefactFromAbove) {
  Build({"ab",
         ".."});
  field.GetCellAt({1, 0})->SetBlock(BLOCK_POCKET);
  field.GetCellAt({1, 1})->SetBlock(BLOCK_GATE);
  Pass();
  // (1,0) odd: up-left (0,0) a is no artefact, up-right (0,1) b neither; the gate (1,1) is never filled.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"ab", ".."}));
  field.GetCellAt({0, 0})->SetChip(CBaseChip::CreateOfType(CHIP_MAGIC));
  Pass();
  EXPECT_EQ(field.GetChipKindAt(1, 0), CHIP_MAGIC);
  EXPECT_EQ(field.GetChipKindAt(1, 1), -1);
}

TEST_F(FallTest, NegativeChipsDirtyTheCellsTheyLandOn) {
  Build({"N",
         "."});
  KW::THolder<CFallDownChipsGameFieldState> s = Pass();
  EXPECT_EQ(field.GetChipKindAt(1, 0), CHIP_NEGATIVE);
  EXPECT_TRUE(s->DirtyUnderNegativeChips());
  EXPECT_EQ(CFieldContext::Instance().substrateCounts[SUBSTRATE_STONE], 1);
  EXPECT_FALSE(s->DirtyUnderNegativeChips()); // stone already
}

TEST_F(FallTest, FallsWaitForTheSelectedChipsAndPlayTheirSound) {
  Build({"a",
         "."});
  Pass();
  field.selectionSettled = false;
  for (int i = 0; i < 50; ++i) field.Update(16.f);
  EXPECT_EQ(StateId(), STATE_FALL);
  sounds.requests.clear();
  field.selectionSettled = true;
  field.Update(16.f);
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"after_fall_down"});
}

} // namespace

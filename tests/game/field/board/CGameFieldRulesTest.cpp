// The board's rules for removed chips and ice: substrate bookkeeping and flights, ice spreading, pockets.
#include "game/field/board/CGameField.h"

#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

// Calls the board's rule methods directly on small boards, mostly without playing a move, and
// reads the results from the scripted goal's counters, the flights, the recorded sounds and the
// counts in the shared context. Build comes first in each test and sets up the board and goal
// anew. In the row strings M is an artefact, N a negative, L a letter, and a dot a cell without a
// chip. The last test follows the pictures instead, through an explosion, a pocket and a reset.
struct RulesTest : ::testing::Test, BoardFixture {
  CFieldContext& context = CFieldContext::Instance();
};

TEST_F(RulesTest, RemovedChipsReportTheirSubstrate) {
  struct Case {
    int substrate;
    int marble, gold, silver, stones, extra, flights;
  };
  // Gold and silver pay extra points, 20 and 10, and fly off; marble and stone do neither. Each
  // Build starts the substrate counts afresh, so the totals after the loop describe the two cells
  // of the stone case.
  const Case cases[] = {{SUBSTRATE_MARBLE, 1, 0, 0, 0, 0, 0},
                        {SUBSTRATE_GOLD, 0, 1, 0, 0, 20, 1},
                        {SUBSTRATE_SILVER, 0, 0, 1, 0, 10, 1},
                        {SUBSTRATE_STONE, 0, 0, 0, 1, 0, 0}};
  for (const Case& c : cases) {
    Build({"aM"});
    sounds.requests.clear();
    field.GetCellAt({0, 0})->SetSubstrate(c.substrate, true);
    field.CountCellHit({0, 0}, 40.f);
    EXPECT_EQ(goal->chipsFromMarble, c.marble);
    EXPECT_EQ(goal->chipsFromGold, c.gold);
    EXPECT_EQ(goal->chipsFromSilver, c.silver);
    EXPECT_EQ(goal->stonesBroken, c.stones);
    EXPECT_EQ(goal->pendingExtraPoints, c.extra);
    EXPECT_EQ(static_cast<int>(field.GetFlyObjects().size()), c.flights);
    if (c.flights) {
      // The substrate flies off after the delay and the cell is marble again.
      EXPECT_EQ(field.GetCellAt({0, 0})->GetSubstrate(), SUBSTRATE_MARBLE);
      EXPECT_EQ(sounds.requests.front(), (RecordingSounds::Request{"take_silver", 1, 40.f, 0.f}));
      EXPECT_EQ(field.GetFlyObjects().front()->startDelay, 40.f);
    }
  }
  EXPECT_EQ(context.substrateCounts[SUBSTRATE_STONE], 1); // the stone cell itself stays stone
  EXPECT_EQ(context.substrateCounts[SUBSTRATE_MARBLE], 1); // the other cell
}

TEST_F(RulesTest, RemovedChipsReportIceNegativesAndArtefacts) {
  Build({"aNM"});
  // No ThickenIce follows, so the ice is still at level 0, and the chip counts as frozen all the
  // same. Each of the three hits also counts for the marble beneath, whatever the chip is.
  field.GetChipAt(0, 0)->SetDecorations(DECOR_ICE);
  goal->artefactsInPlay = 1;
  for (int c = 0; c < 3; ++c) field.CountCellHit({0, c}, 0.f);
  EXPECT_EQ(goal->frozenDestroyed, 1);
  EXPECT_EQ(goal->negativesDestroyed, 1);
  EXPECT_EQ(goal->artefactsInPlay, 0);
  EXPECT_EQ(goal->chipsFromMarble, 3);
}

TEST_F(RulesTest, IceSpreadsFromIcedCellsThroughSolidIce) {
  // Row 0 carries ice at (0,0); (0,1) and (0,2) are frozen solid and join the cluster, so the free chips around
  // the whole chain freeze and the partly frozen one thickens.
  Build({"abcde",
         "fghij"});
  field.GetCellAt({0, 0})->SetFlags(CELL_ICE);
  for (int c : {1, 2}) {
    field.GetChipAt(0, c)->SetDecorations(DECOR_ICE);
    // Three steps make the ice solid, which is what lets a chip pass the spread on; thinner ice
    // only gets thicker.
    for (int i = 0; i < 3; ++i) field.GetChipAt(0, c)->ThickenIce();
  }
  field.GetChipAt(1, 4)->SetDecorations(DECOR_ICE);
  field.GetChipAt(1, 4)->ThickenIce(); // level 1, not next to the cluster
  field.GetChipAt(1, 2)->SetDecorations(DECOR_ICE);
  field.GetChipAt(1, 2)->ThickenIce(); // level 1, next to (0,2)
  sounds.requests.clear();
  EXPECT_TRUE(field.SpreadIce());
  // Neighbours of (0,0), (0,1), (0,2): (0,3), (1,0), (1,1), (1,2); (0,0) is on an iced cell and stays free.
  EXPECT_EQ(field.GetChipAt(0, 3)->GetDecorationLevel(DECOR_ICE), 1);
  EXPECT_EQ(field.GetChipAt(1, 0)->GetDecorationLevel(DECOR_ICE), 1);
  EXPECT_EQ(field.GetChipAt(1, 1)->GetDecorationLevel(DECOR_ICE), 1);
  EXPECT_EQ(field.GetChipAt(1, 2)->GetDecorationLevel(DECOR_ICE), 2);
  EXPECT_EQ(field.GetChipAt(1, 4)->GetDecorationLevel(DECOR_ICE), 1);
  // (0,4) touches (0,3), but ice laid in this call is not solid and carries nothing further. (1,3)
  // meets the cluster only diagonally, at (0,2), and diagonals do not count.
  EXPECT_FALSE(field.GetChipAt(0, 4)->IsIced());
  EXPECT_FALSE(field.GetChipAt(1, 3)->IsIced());
  EXPECT_FALSE(field.GetChipAt(0, 0)->IsIced());
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"item_freez"});
}

TEST_F(RulesTest, NoIceOrChainedIceSpreadsNothing) {
  Build({"abc"});
  sounds.requests.clear();
  EXPECT_FALSE(field.SpreadIce());
  field.GetCellAt({0, 0})->SetFlags(CELL_ICE);
  // The chain on the iced cell's own chip stops the spread; without it (0,1) would freeze as the
  // neighbour of an iced cell.
  field.GetChipAt(0, 0)->SetDecorations(DECOR_CHAIN_1);
  sounds.requests.clear();
  EXPECT_FALSE(field.SpreadIce());
  EXPECT_FALSE(field.GetChipAt(0, 1)->IsIced());
  EXPECT_TRUE(sounds.requests.empty());
}

TEST_F(RulesTest, ABonusBlastFlightLastsByDistance) {
  Build({"MMMMMM"});
  field.cascadeLevel = 1;
  field.PlayBonusBlast({0, 0}, {0, 4}, BONUS_ONE_LINE);
  ASSERT_EQ(field.GetFlyObjects().size(), 1u);
  // Four cells at 20 ms each and 50 ms on top: 130 ms.
  EXPECT_EQ(field.GetFlyObjects().front()->GetDuration(), 4.f * 20.f + 50.f);
  EXPECT_EQ(field.GetFlyObjects().front()->startDelay, 100.f);
  field.PlayBonusBlast({0, 0}, {0, 4}, 7); // no such bonus
  EXPECT_EQ(field.GetFlyObjects().size(), 1u);
}

TEST_F(RulesTest, ArtefactsInPocketsLeaveTheBoard) {
  Build({"MaM"});
  CLevelDescription level = field.GetLevel();
  level.specialCells = {{0, 0, BLOCK_POCKET}, {0, 1, BLOCK_POCKET}};
  field.UseLevel(level, 1);
  // UseLevel gives the field a strategy of its own, so the scripted goal has to be set after it,
  // or the counters checked below would stay untouched. It points at the field's level and not at
  // the local copy.
  goal = KW::THolder<ScriptedGoal>(new ScriptedGoal(&field, &field.GetLevel()));
  field.SetStrategy(goal);
  for (int c = 0; c < 3; ++c) {
    field.SetCellAt({0, c}, CCell::Create(SUBSTRATE_MARBLE));
    field.GetCellAt({0, c})->SetChip(CBaseChip::CreateOfType(c == 1 ? 1 : CHIP_MAGIC));
  }
  sounds.requests.clear();
  field.PutAmuletsInPockets();
  // Being in a pocket is not enough, nor is being an artefact: the a stays in its pocket and the M
  // at (0,2) stays without one. One artefact is put down, for 50 points.
  EXPECT_EQ(Rows()[0], ".aM");
  EXPECT_EQ(goal->artefactsPutDown, 1);
  EXPECT_EQ(goal->pendingPoints, 50);
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"amulet_in_pocket"});
}

TEST_F(RulesTest, LettersFlyOffTheBoardAndCount) {
  Build({"LMM"}, L"AB");
  field.CollectLetter({0, 0}, 0);
  EXPECT_EQ(Rows()[0], ".MM");
  EXPECT_TRUE(goal->lettersTaken[0]);
  EXPECT_EQ(goal->pendingPoints, 50);
  ASSERT_EQ(field.GetFlyObjects().size(), 1u);
  EXPECT_EQ(field.GetFlyObjects().front()->cell, (CellPoint{0, 0}));
  field.CollectLetter({0, 1}, 0); // not a letter: nothing happens
  EXPECT_EQ(Rows()[0], ".MM");
}

// The pointer owns nothing and has to be fetched while the chip is still on the board, since
// GetChipAt no longer leads to the picture afterwards.
FakeAnimation* PictureOf(const CChipHolder& chip) { return dynamic_cast<FakeAnimation*>(chip->GetAnimation().Get()); }

TEST_F(RulesTest, AChipThatLeavesTheBoardTakesItsPicturesAlong) {
  {
    SCOPED_TRACE("matched, after its explosion; one of them was selected before");
    Build({"aaaM"});
    std::vector<FakeAnimation*> pictures;
    for (int c = 0; c < 3; ++c) pictures.push_back(PictureOf(field.GetChipAt(0, c)));
    // Selecting adds a second picture, the overlay, which has to go with the chip even though the
    // chip is back to idle before it explodes.
    field.GetChipAt(0, 1)->Select();
    field.GetChipAt(0, 1)->PlayIdle();
    FakeAnimation* overlay = scene->Last("block.block_select");
    ASSERT_NE(overlay, nullptr);
    field.GoToExplode();
    // The pictures are checked once the explosion has played out, and for at least one clear, so
    // clearing a picture twice is no failure.
    ASSERT_TRUE(RunUntilIdle());
    for (FakeAnimation* picture : pictures) EXPECT_GE(picture->clears, 1);
    EXPECT_GE(overlay->clears, 1);
  }
  {
    SCOPED_TRACE("an artefact put into its pocket");
    Build({"M"}, L"", {}, {SSpecialCell{0, 0, BLOCK_POCKET}});
    FakeAnimation* picture = PictureOf(field.GetChipAt(0, 0));
    field.PutAmuletsInPockets();
    EXPECT_GE(picture->clears, 1);
  }
  {
    SCOPED_TRACE("the board's chips when it starts again");
    Build({"ab"});
    FakeAnimation* pictures[2] = {PictureOf(field.GetChipAt(0, 0)), PictureOf(field.GetChipAt(0, 1))};
    field.Reset(false);
    for (FakeAnimation* picture : pictures) EXPECT_GE(picture->clears, 1);
  }
}

} // namespace


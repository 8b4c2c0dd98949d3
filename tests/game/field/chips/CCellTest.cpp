// Cells: substrate and ice counts, their pictures and sounds, with and without content.
#include "game/field/chips/CCell.h"

#include "tests/game/field/support/FieldFakes.h"

#include <gtest/gtest.h>

namespace {

// The cells keep their counts in the shared context, so each test reads them there and not from
// the cell. The data source records the pictures requested when a substrate changes; a new cell
// takes its first picture from the scene, so creation leaves no entry in it.
struct CellTest : ::testing::Test, FieldFixture {
  CFieldContext& c = CFieldContext::Instance();
  RecordingDataSource source;
};

TEST_F(CellTest, SubstrateCountsFollowTheKind) {
  KW::THolder<CCell> gold = CCell::Create(SUBSTRATE_GOLD);
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_GOLD], 1);
  ASSERT_NE(scene->Last("substrate.podkladka_gold"), nullptr);
  EXPECT_EQ(scene->Last("substrate.podkladka_gold")->stops, 1); // a still picture
  gold->SetSubstrate(SUBSTRATE_SILVER, true);
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_GOLD], 0);
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_SILVER], 1);
  EXPECT_EQ(source.requests, std::vector<std::string>{"substrate.podkladka_silver"});
  // The change before this was silent, so the one sound comes from the refresh. It is chosen by
  // the present kind alone: this cell was gold, yet marble_to_silver plays.
  gold->RefreshSubstrate();
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"marble_to_silver"});
  gold.Reset();
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_SILVER], 0);
}

TEST_F(CellTest, IceComesAndGoesWithItsSound) {
  KW::THolder<CCell> cell = CCell::Create(SUBSTRATE_MARBLE);
  // The ice picture takes its place from the substrate's picture, so that one is moved first. The
  // same (100,60) is expected of the snowflake below.
  cell->substrateSprite->SetPosition(100, 60);
  cell->SetFlags(0);
  EXPECT_TRUE(sounds.requests.empty()); // no ice, nothing to destroy
  cell->SetFlags(CELL_ICE);
  EXPECT_EQ(c.icedCells, 1);
  FakeAnimation* ice = scene->Last("ice.snowflake");
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->GetPosition(), (KW::TPoint<float>{100, 60}));
  EXPECT_EQ(ice->played, std::vector<std::string>{"all"});
  cell->SetFlags(0);
  EXPECT_EQ(c.icedCells, 0);
  EXPECT_EQ(ice->clears, 1);
  EXPECT_FALSE(cell->iceSprite);
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"destroy_ice"});
  cell->SetFlags(CELL_ICE);
  cell.Reset(); // an iced marble cell leaves both counts
  EXPECT_EQ(c.icedCells, 0);
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_MARBLE], 0);
}

// Unlike SetFlags(0), which clears the ice picture at once, steam removes flag and count
// immediately but hands the picture to a fly object on the board. The cell has let go of it by
// then, and it is cleared only when the fade ends. A cell without ice does nothing.
TEST_F(CellTest, IceToSteamFadesTheIceThroughTheBoard) {
  KW::THolder<CCell> cell = CCell::Create(SUBSTRATE_MARBLE);
  cell->IceToSteam();
  EXPECT_TRUE(sounds.requests.empty());
  EXPECT_TRUE(board.flies.empty());
  cell->SetFlags(CELL_ICE);
  cell->IceToSteam();
  EXPECT_EQ(cell->GetFlags(), 0);
  EXPECT_EQ(c.icedCells, 0);
  EXPECT_FALSE(cell->iceSprite);
  // Either of the two steam pictures may be used, so only their sum is fixed.
  EXPECT_EQ(scene->Count("ice.steam_1") + scene->Count("ice.steam_2"), 1);
  ASSERT_EQ(board.flies.size(), 1u);
  EXPECT_EQ(board.flies[0]->GetDuration(), 200.f); // half the steam's 400 ms
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"ice_to_steam"});
  // When the fade ends the ice picture is cleared.
  for (int i = 0; i < 12; ++i) board.flies[0]->Update(20);
  // Twelve steps of 20 make 240, past the fade's 200.
  EXPECT_EQ(scene->Last("ice.snowflake")->clears, 1);
}

// Kind and counts change inside BecomeDirty, while the picture waits for the dirt effect to
// finish. Until then the cell already counts as stone but still shows silver.
TEST_F(CellTest, DirtTurnsTheCellToStoneAfterItsEffect) {
  KW::THolder<CCell> cell = CCell::Create(SUBSTRATE_SILVER);
  cell->BecomeDirty();
  EXPECT_EQ(cell->GetSubstrate(), SUBSTRATE_STONE);
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_SILVER], 0);
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_STONE], 1);
  FakeAnimation* dirt = scene->Last("substrate.dirti_field");
  ASSERT_NE(dirt, nullptr);
  EXPECT_EQ(dirt->delay, 100.f);
  EXPECT_TRUE(source.requests.empty());
  EXPECT_EQ(sounds.requests, (std::vector<RecordingSounds::Request>{{"became_dirty", 1, 100.f, 0.f}}));
  dirt->Finish();
  EXPECT_EQ(source.requests, std::vector<std::string>{"substrate.podkladka_stone"});
  // Without an effect the stone shows at once.
  scene->known = {"substrate.podkladka_marble"};
  // The scene now knows only the marble picture, so no dirt effect can be made and there is no
  // finish to wait for.
  KW::THolder<CCell> other = CCell::Create(SUBSTRATE_MARBLE);
  other->BecomeDirty();
  EXPECT_EQ(source.requests.back(), "substrate.podkladka_stone");
}

TEST_F(CellTest, GlintsOnPocketsAndMarbleOnly) {
  KW::THolder<CCell> stone = CCell::Create(SUBSTRATE_STONE), gold = CCell::Create(SUBSTRATE_GOLD);
  // The pocket lies on gold, which does not glint by itself, so its glint can only be due to the
  // block. It plays on the block's picture and leaves the substrate's alone.
  KW::THolder<CCell> marble = CCell::Create(SUBSTRATE_MARBLE), pocket = CCell::Create(SUBSTRATE_GOLD);
  pocket->SetBlock(BLOCK_POCKET);
  for (auto* cell : {&stone, &gold, &marble, &pocket}) (*cell)->PlayGlint(300);
  auto* stonePicture = static_cast<FakeAnimation*>(stone->substrateSprite.Get());
  auto* goldPicture = static_cast<FakeAnimation*>(gold->substrateSprite.Get());
  auto* marblePicture = static_cast<FakeAnimation*>(marble->substrateSprite.Get());
  auto* pocketPicture = static_cast<FakeAnimation*>(pocket->blockSprite.Get());
  EXPECT_TRUE(stonePicture->played.empty());
  EXPECT_TRUE(goldPicture->played.empty());
  EXPECT_EQ(marblePicture->played, std::vector<std::string>{"all"});
  EXPECT_TRUE(marblePicture->hiddenDuringDelay);
  EXPECT_EQ(pocketPicture->played, (std::vector<std::string>{"all", "all"})); // its own start, then the glint
  EXPECT_TRUE(static_cast<FakeAnimation*>(pocket->substrateSprite.Get())->played.empty());
}

TEST_F(CellTest, EverythingWorksWithoutPictures) {
  // The scene is dropped before the cell is made, so no picture ever exists. The counts must still
  // follow each change, as they depend on the flags and kind and not on the sprites.
  c.scene.Reset();
  KW::THolder<CCell> cell = CCell::Create(SUBSTRATE_MARBLE);
  EXPECT_FALSE(cell->substrateSprite);
  cell->SetBlock(BLOCK_GATE);
  EXPECT_EQ(cell->GetBlock(), BLOCK_GATE);
  cell->SetFlags(CELL_ICE);
  EXPECT_EQ(c.icedCells, 1);
  cell->IceToSteam();
  EXPECT_EQ(c.icedCells, 0);
  cell->SetFlags(CELL_ICE);
  cell->SetFlags(0);
  EXPECT_EQ(c.icedCells, 0);
  cell->BecomeDirty();
  cell->PlayGlint(10);
  cell->SetShown(false);
  cell->AttachToCurve(CFlyObject::Create());
  // The cell became stone above, so its destruction must lower the stone count, not the marble
  // count it started with.
  cell.Reset();
  EXPECT_EQ(c.substrateCounts[SUBSTRATE_STONE], 0);
  EXPECT_EQ(c.icedCells, 0);
}

} // namespace

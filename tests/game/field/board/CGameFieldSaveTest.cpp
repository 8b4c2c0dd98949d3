// The saved level in progress: exact record sizes, a full round trip, and damaged buffers read safely.
#include "game/field/board/CGameField.h"

#include "core/io/CMemoryStream.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SaveTest : ::testing::Test, BoardFixture {
  std::vector<unsigned char> Save() {
    KW::CMemoryOutputStream out;
    field.Write(out);
    return out.bytes;
  }
  // A fresh board of the same level reads the bytes back, as a resumed level does; false when it refuses them.
  bool Restore(const std::vector<unsigned char>& bytes) {
    const CLevelDescription level = field.GetLevel();
    field.Reset(false);
    if (!field.UseLevel(level, 1)) return false;
    KW::CMemoryInputStream in(bytes);
    return field.Read(in);
  }
};

TEST_F(SaveTest, PlaceRecordsHaveTheirSizes) {
  Build({"L "}, L"Q");
  const std::vector<unsigned char> bytes = Save();
  // A letter chip's place: 6 ints, its index and its letter (30 bytes); then a place without a cell.
  const std::vector<unsigned char> letter = {0, 0, 0, 0, 0, 0, 0, 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, 'A', 0};
  ASSERT_GE(bytes.size(), 54u);
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 30), letter);
  const std::vector<unsigned char> none = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 30, bytes.begin() + 54), none);
}

TEST_F(SaveTest, ALevelInProgressComesBackWhole) {
  Build({"abcL",
         "dNef",
         " gMh"},
        L"XY");
  field.GetCellAt({0, 0})->SetSubstrate(SUBSTRATE_GOLD, true);
  field.GetCellAt({1, 3})->SetFlags(CELL_ICE);
  field.GetChipAt(0, 1)->SetDecorations(DECOR_ICE);
  field.GetChipAt(0, 1)->ThickenIce();
  field.GetChipAt(0, 1)->ThickenIce();
  field.GetChipAt(0, 2)->SetDecorations(DECOR_CHAIN_2);
  field.GetChipAt(1, 0)->SetBonus(BONUS_X_LINES, true);
  field.movesMade = 7;
  field.comboMeter = 5;
  field.UpdateComboMeter(); // the eye opens, as it does again after reading
  field.whirlwindCharge = 12;
  goal->levelScore = 420;
  goal->chipsFromSilver = 3;
  goal->lettersTaken[1] = true;
  goal->letterBag.SetUsed(1, false);
  field.GoToIdle();
  const std::vector<unsigned char> bytes = Save();
  const std::vector<std::string> rows = Rows();
  Restore(bytes);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(StateId(), STATE_IDLE);
  EXPECT_EQ(field.GetCellAt({0, 0})->GetSubstrate(), SUBSTRATE_GOLD);
  EXPECT_TRUE(field.GetCellAt({1, 3})->HasIce());
  EXPECT_EQ(field.GetChipAt(0, 1)->GetDecorationLevel(DECOR_ICE), 2);
  EXPECT_EQ(field.GetChipAt(0, 2)->GetDecorationLevel(DECOR_CHAINED), 2);
  EXPECT_EQ(field.GetChipAt(1, 0)->GetBonusType(), BONUS_X_LINES);
  EXPECT_EQ(field.movesMade, 7);
  EXPECT_EQ(field.comboMeter, 5);
  EXPECT_EQ(field.whirlwindCharge, 12);
  const KW::THolder<CBaseGameStrategy> restored = field.GetStrategy();
  EXPECT_EQ(restored->levelScore, 420);
  EXPECT_EQ(restored->chipsFromSilver, 3);
  EXPECT_EQ(restored->lettersTaken, (std::vector<bool>{false, true}));
  EXPECT_FALSE(restored->letterBag.Contains(1, CWeightedBag::AVAILABLE));
  EXPECT_TRUE(restored->letterBag.Contains(0, CWeightedBag::AVAILABLE));
  EXPECT_EQ(field.GetShownScore(), 420);
  const std::vector<unsigned char> again = Save();
  ASSERT_EQ(again.size(), bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(again[i], bytes[i]) << "byte " << i;
}

TEST_F(SaveTest, TheReadPlacesEveryPictureShowsTheGemAndKeepsCrackedChains) {
  Build({"ab",
         "cd"},
        L"", {}, {SSpecialCell{1, 0, BLOCK_POCKET}});
  field.GetCellAt({1, 1})->SetSubstrate(SUBSTRATE_GOLD, true);
  field.GetCellAt({0, 1})->SetFlags(CELL_ICE);
  for (const auto& [p, chain] : {std::pair{CellPoint{0, 0}, DECOR_CHAIN_2}, {CellPoint{1, 1}, DECOR_SIDE_CHAIN_2}}) {
    const CChipHolder chip = field.GetChipAt(p);
    chip->SetDecorations(chain);
    chip->Explode(p); // cracked from 2 to 1
    ASSERT_EQ(chip->GetDecorationLevel(DECOR_CHAINED), 1);
  }
  field.GoToIdle();
  Restore(Save());
  const CFieldGeometry& g = CFieldGeometry::Instance();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      SCOPED_TRACE(testing::Message() << r << "," << c);
      const KW::THolder<CCell> cell = field.GetCellAt({r, c});
      ASSERT_TRUE(cell && cell->substrateSprite);
      EXPECT_EQ(cell->substrateSprite->GetPosition(), g.CellToPoint(r, c));
      EXPECT_EQ(field.GetChipAt(r, c)->GetAnimation()->GetPosition(), g.CellToPoint(r, c));
    }
  ASSERT_TRUE(field.GetCellAt({0, 1})->iceSprite);
  EXPECT_EQ(field.GetCellAt({0, 1})->iceSprite->GetPosition(), g.CellToPoint(0, 1));
  ASSERT_TRUE(field.GetCellAt({1, 0})->blockSprite);
  EXPECT_EQ(field.GetCellAt({1, 0})->blockSprite->GetPosition(), g.CellToPoint(1, 0));
  EXPECT_TRUE(field.GetLevelGem()); // the level's gem sits in the progress bar again
  for (const auto& [p, picture] : {std::pair{CellPoint{0, 0}, "chain.chain"}, {CellPoint{1, 1}, "chain.chain_lr"}}) {
    SCOPED_TRACE(picture);
    EXPECT_EQ(field.GetChipAt(p)->GetDecorationLevel(DECOR_CHAINED), 1);
    ASSERT_NE(scene->Last(picture), nullptr);
    EXPECT_EQ(scene->Last(picture)->played.back(), "_chain_1");
  }
}

TEST_F(SaveTest, AnExplosionIsFinishedBeforeItIsSaved) {
  Build({"aaaM",
         "MMMM"});
  field.GoToExplode();
  ASSERT_EQ(StateId(), STATE_CONTINUE_EXPLODE);
  const std::vector<unsigned char> bytes = Save();
  Restore(bytes);
  // It resumes with a fall pass, which finds nothing to deal on this level and goes on to the segmental state.
  EXPECT_EQ(StateId(), STATE_SEGMENTAL);
  EXPECT_EQ(field.GetStrategy()->levelScore, 30);
  EXPECT_EQ(Rows()[0], "...M");
}

TEST_F(SaveTest, ASwapSavedWhileItsChipsStillMoveIsPlayedOnAfterTheResume) {
  // Swapping (0,1) with (1,1) lines up row 0; the level is left before the two chips have settled.
  Build({"abaM",
         "MaMM"});
  field.GoToIdle();
  field.SelectCell({0, 1});
  field.SelectCell({1, 1});
  ASSERT_TRUE(field.moveMade);
  Restore(Save());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(field.GetStrategy()->levelScore, 30);
  EXPECT_EQ(field.movesMade, 1);
  EXPECT_EQ(Rows()[0].substr(0, 3), "..."); // the line went (this level deals nothing new)
}

TEST_F(SaveTest, DamagedBuffersAreReadWithoutHarm) {
  Build({"abcL",
         "dNef"},
        L"XY");
  field.GoToIdle();
  const std::vector<unsigned char> bytes = Save();
  for (std::size_t n = 0; n <= bytes.size(); ++n) {
    Restore(std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(StateId(), STATE_IDLE) << n; // a short buffer resumes in idle
  }
  std::vector<unsigned char> hostile = bytes;
  for (std::size_t i = 0; i < 8 * 24; i += 4) hostile[i] = 0x7F; // substrates, types and levels out of range
  Restore(hostile);
  EXPECT_EQ(StateId(), STATE_IDLE);
}

// A counter beyond what the level can hold is damage (two flipped bits once gave 33,554,432 segmental chips, and a
// corrupted profile at the win): the saved level is refused whole, and the level starts afresh.
TEST_F(SaveTest, CountersBeyondWhatTheLevelCanHoldRefuseTheSavedLevel) {
  using Damage = std::function<void(CGameField&, CBaseGameStrategy&)>;
  const std::pair<const char*, Damage> cases[] = {
      {"a segmental count of 2^25", [](CGameField&, CBaseGameStrategy& g) { g.segmentalCollected = 1 << 25; }},
      {"chips from marble below 0", [](CGameField&, CBaseGameStrategy& g) { g.chipsFromMarble = -1; }},
      {"chips from gold of 2^24", [](CGameField&, CBaseGameStrategy& g) { g.chipsFromGold = 1 << 24; }},
      {"combos of 2^20", [](CGameField&, CBaseGameStrategy& g) { g.combosMade = 1 << 20; }},
      {"a level score of 2^30", [](CGameField&, CBaseGameStrategy& g) { g.levelScore = 1 << 30; }},
      {"pending points below 0", [](CGameField&, CBaseGameStrategy& g) { g.pendingPoints = -5; }},
      {"the goal count of another level", [](CGameField&, CBaseGameStrategy& g) { g.goalCount = 999; }},
      {"a saved value", [](CGameField&, CBaseGameStrategy& g) { g.savedValue = 4; }},
      {"pairs the level never had", [](CGameField&, CBaseGameStrategy& g) { g.pairsLeft[0][0] = 3; }},
      {"artefacts the level never had", [](CGameField&, CBaseGameStrategy& g) { g.artefactsInPlay = 5; }},
      {"negatives the level never had", [](CGameField&, CBaseGameStrategy& g) { g.negativesCreated = 1; }},
      {"stones the level never had", [](CGameField&, CBaseGameStrategy& g) { g.stonesAtStart = 2; }},
      {"moves below 0", [](CGameField& f, CBaseGameStrategy&) { f.movesMade = -3; }},
      {"moves of 2^30", [](CGameField& f, CBaseGameStrategy&) { f.movesMade = 1 << 30; }},
      {"a combo meter past its end", [](CGameField& f, CBaseGameStrategy&) { f.comboMeter = 14; }},
      {"a whirlwind charge of 2^20", [](CGameField& f, CBaseGameStrategy&) { f.whirlwindCharge = 1 << 20; }},
  };
  for (const auto& [what, damage] : cases) {
    Build({"abca", "dbef"});
    field.movesMade = 3;
    goal->chipsFromMarble = 40;
    goal->levelScore = 600;
    field.GoToIdle();
    EXPECT_TRUE(Restore(Save())) << "undamaged, for " << what;
    Build({"abca", "dbef"});
    field.movesMade = 3;
    damage(field, *goal);
    field.GoToIdle();
    EXPECT_FALSE(Restore(Save())) << what;
  }
}

} // namespace

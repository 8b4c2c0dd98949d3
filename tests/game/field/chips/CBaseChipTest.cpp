// Chips: the rule matrix of the five kinds, decorations and their sounds, bonuses, live counts and the actions.
#include "game/field/chips/CBaseChip.h"

#include "core/input/CGameProperties.h"
#include "game/field/chips/CLetterChip.h"
#include "game/field/chips/CSegmentalChip.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/moves/CFalseMoveChipStrategy.h"
#include "tests/game/field/support/FieldFakes.h"
#include "tests/support/FakeHGE.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Shared state for the chip tests. Both references reach singletons, so a value written through
// them reaches chips made or moved afterwards, which is why tests that depend on a timing set it
// first. Main casts without a check: it suits chips made while the scene is there, and the test
// without pictures asks the chip for its animation directly instead.
struct ChipTest : ::testing::Test, FieldFixture {
  CFieldContext& c = CFieldContext::Instance();
  KW::CGameProperties& vars = *KW::CGameProperties::GetInstance();
  FakeAnimation* Main(const CChipHolder& chip) { return static_cast<FakeAnimation*>(chip->GetAnimation().Get()); }
};

// Each row builds a fresh chip, brings it into one setup, and turns six yes/no answers into a
// string of ones and zeros. For example, type 5 FROZEN gives "101101": it can burn, be blasted, be
// hit by a segment and become a bonus, but it neither matches nor moves.
TEST_F(ChipTest, RuleMatrix) {
  // Columns: CanBurn, IsMatchable, CanBeBlasted, CanBeHitBySegment, CanMove, CanBecomeBonus.
  enum Setup { PLAIN, FROZEN, CHAINED, BURNING, EXPLODING, HELD };
  struct Case {
    int type;
    Setup setup;
    // One digit for each rule, in the column order given above the enum. A new rule needs a digit
    // in every row and an entry at the same place in the array below.
    const char* rules;
  } cases[] = {
      {5, PLAIN, "111111"},  {5, FROZEN, "101101"},  {5, CHAINED, "111100"},  {5, BURNING, "011110"},
      {5, EXPLODING, "010111"},
      {17, PLAIN, "111110"}, {17, FROZEN, "101100"}, {17, CHAINED, "111100"}, {17, BURNING, "111110"},
      {17, EXPLODING, "010110"},
      {18, PLAIN, "101110"}, {18, FROZEN, "101100"}, {18, CHAINED, "101100"}, {18, BURNING, "101110"},
      {18, EXPLODING, "101110"},
      {19, PLAIN, "010010"}, {22, FROZEN, "000000"}, {24, CHAINED, "010000"}, {20, BURNING, "010010"},
      {21, EXPLODING, "010010"}, {23, HELD, "010000"},
      {25, PLAIN, "000110"}, {25, FROZEN, "000100"}, {25, CHAINED, "000100"}, {25, BURNING, "000110"},
      {25, EXPLODING, "000110"},
  };
  for (const Case& k : cases) {
    CChipHolder chip = CBaseChip::CreateOfType(k.type, 0, L'A');
    ASSERT_TRUE(chip) << k.type;
    switch (k.setup) {
    case FROZEN:
      chip->SetDecorations(DECOR_ICE);
      // Setting the flag only starts the ice. Three thickenings bring it to level 3, at which a
      // chip no longer matches.
      for (int i = 0; i < 3; ++i) chip->ThickenIce();
      break;
    case CHAINED: chip->SetDecorations(DECOR_CHAIN_1); break;
    case BURNING: chip->SetDecorations(DECOR_FIRE); break;
    // The chip gets no Update, so its countdown of 50 never runs out and the rules are read in the
    // middle of the explosion.
    case EXPLODING: chip->ExplodeAfter(50, {0, 0}); break;
    // The field belongs to CSegmentalChip, so HELD may only be paired with a segment type. Holding
    // takes away CanMove: type 23 HELD gives "010000", where type 19 PLAIN gives "010010".
    case HELD: static_cast<CSegmentalChip*>(chip.Get())->held = true; break;
    case PLAIN: break;
    }
    const bool rules[6] = {chip->CanBurn(),           chip->IsMatchable(), chip->CanBeBlasted(),
                           chip->CanBeHitBySegment(), chip->CanMove(),     chip->CanBecomeBonus()};
    std::string got;
    for (bool r : rules) got += r ? '1' : '0';
    EXPECT_EQ(got, k.rules) << "type " << k.type << " setup " << k.setup;
  }
  // Only ice among decorations keeps a plain chip able to become a bonus; a bonus already there does not.
  CChipHolder iced = CBaseChip::CreateOfType(3);
  iced->SetDecorations(DECOR_ICE);
  EXPECT_TRUE(iced->CanBecomeBonus());
  iced->SetBonus(BONUS_HEX, true);
  EXPECT_FALSE(iced->CanBecomeBonus());
}

TEST_F(ChipTest, IceThickensThreeTimesThenHolds) {
  CChipHolder chip = CBaseChip::CreateOfType(4);
  chip->SetDecorations(DECOR_ICE);
  FakeAnimation* ice = scene->Last("ice.freeze");
  ASSERT_NE(ice, nullptr);
  EXPECT_FALSE(ice->IsVisible()); // hidden until it thickens
  // One call more than there are stages. The fourth plays nothing and leaves the level at 3, so
  // callers need not check whether the ice is already full.
  for (int i = 0; i < 4; ++i) chip->ThickenIce();
  EXPECT_EQ(ice->played, (std::vector<std::string>{"freeze_1", "freeze_2", "freeze_3"}));
  EXPECT_TRUE(ice->IsVisible());
  EXPECT_EQ(chip->GetDecorationLevel(DECOR_ICE), 3);
  EXPECT_EQ(chip->GetState(), CHIP_IDLE);
  EXPECT_FALSE(chip->IsMatchable());
  // Freezing is silent, so the single sound expected further down can only come from the thaw.
  EXPECT_TRUE(sounds.requests.empty());
  // A hit thaws it with its sound.
  chip->Hit();
  EXPECT_FALSE(chip->IsIced());
  EXPECT_EQ(ice->clears, 1);
  ASSERT_NE(scene->Last("ice.defreeze"), nullptr);
  EXPECT_EQ(scene->Last("ice.defreeze")->delay, 1.f);
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"destroy_ice"});
  EXPECT_TRUE(chip->IsMatchable());
  // A restored save shows its ice at once.
  CChipHolder restored = CBaseChip::CreateOfType(4);
  // The level is given directly, so the picture goes straight to its second stage without playing
  // freeze_1. SetDecorations, by contrast, keeps the ice hidden until the first ThickenIce.
  restored->RestoreDecorations(DECOR_ICE, 2);
  EXPECT_EQ(scene->Last("ice.freeze")->played, std::vector<std::string>{"freeze_2"});
}

// A two-level chain takes two hits: the first changes the picture to one chain, the second clears
// it. The remaining level is kept apart from the flag, so code that needs the hits left must not
// read them from GetDecorations.
TEST_F(ChipTest, ChainsCrackThenBreak) {
  CChipHolder letter = CBaseChip::CreateOfType(CHIP_LETTER, 2, L'R');
  EXPECT_EQ(Main(letter)->texts["_letter"], L"R");
  letter->SetDecorations(DECOR_CHAIN_2);
  FakeAnimation* chain = scene->Last("chain.chain");
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->played, std::vector<std::string>{"_chain_2"});
  EXPECT_EQ(letter->GetDecorationLevel(DECOR_CHAINED), 2);
  letter->Hit();
  EXPECT_EQ(chain->played.back(), "_chain_1");
  EXPECT_EQ(scene->Count("chain.exp_chain_1"), 1);
  // The flag still reads DECOR_CHAIN_2 though the picture already shows one chain. It drops to 0
  // only when the last level breaks.
  EXPECT_EQ(letter->GetDecorations(), DECOR_CHAIN_2);
  letter->Hit();
  EXPECT_EQ(chain->clears, 1);
  EXPECT_EQ(scene->Count("chain.exp_chain_2"), 1);
  EXPECT_EQ(letter->GetDecorations(), 0);
  EXPECT_EQ(sounds.Names(), (std::vector<std::string>{"break_chain", "break_chain"}));

  // A matched chip with one chain level loses the chain and stays; the next match explodes it.
  CChipHolder plain = CBaseChip::CreateOfType(6);
  plain->SetDecorations(DECOR_SIDE_CHAIN_1);
  EXPECT_NE(scene->Last("chain.chain_lr"), nullptr);
  plain->Explode({1, 1});
  EXPECT_EQ(plain->GetDecorations(), 0);
  EXPECT_EQ(plain->GetState(), CHIP_IDLE);
  plain->Explode({1, 1});
  EXPECT_EQ(plain->GetState(), CHIP_EXPLODING);
  // Explode was called twice but shows one effect: the first call was spent on the chain and
  // started no explosion.
  EXPECT_EQ(scene->Count("block.block_explode"), 1);

  // Decorations are set once.
  CChipHolder decorated = CBaseChip::CreateOfType(7);
  decorated->SetDecorations(DECOR_SIDE_CHAIN_1);
  decorated->SetDecorations(DECOR_FIRE);
  EXPECT_EQ(decorated->GetDecorations(), DECOR_SIDE_CHAIN_1);
  // The refused fire must not be counted either, or the count of burning chips would stay too high
  // with no burning chip to lower it.
  EXPECT_EQ(c.burningChips, 0);
}

// SetBonus makes two pictures, the lasting overlay and a one-time effect. The overlay stays hidden
// until the effect finishes. A chip keeps its first bonus: a second SetBonus changes neither type
// nor pictures until RemoveBonus is called.
TEST_F(ChipTest, BonusOverlayComesOnceAndShowsAfterItsEffect) {
  CChipHolder chip = CBaseChip::CreateOfType(2);
  chip->SetBonus(BONUS_ONE_LINE, false);
  FakeAnimation* overlay = scene->Last("bonus.one_line_bonus");
  FakeAnimation* effect = scene->Last("bonus.bonus_one_line_set");
  ASSERT_TRUE(overlay && effect);
  EXPECT_FALSE(overlay->IsVisible());
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"take_bonus_2"});
  chip->SetBonus(BONUS_HEX, false);
  EXPECT_EQ(chip->GetBonusType(), BONUS_ONE_LINE);
  EXPECT_EQ(scene->Count("bonus.hex_bonus"), 0);
  effect->Finish();
  EXPECT_TRUE(overlay->IsVisible());
  chip->RemoveBonus();
  EXPECT_EQ(chip->GetBonusType(), BONUS_NONE);
  EXPECT_EQ(overlay->clears, 1);
  // Silent, and without pictures, the type is still kept once.
  c.scene.Reset();
  CChipHolder bare = CBaseChip::CreateOfType(2);
  bare->SetBonus(BONUS_X_LINES, true);
  bare->SetBonus(BONUS_HEX, true);
  EXPECT_EQ(bare->GetBonusType(), BONUS_X_LINES);
  // The one request is still take_bonus_2 from the first chip, so neither silent call added a
  // sound.
  EXPECT_EQ(sounds.requests.size(), 1u);
}

TEST_F(ChipTest, LiveCountsAndRejectedTypes) {
  FakeHGE hge;
  {
    // The inner block matters: the holders are released at its closing brace, and the counts after
    // it must be back at 0 without any explicit call.
    CChipHolder a = CBaseChip::CreateOfType(CHIP_MAGIC), b = CBaseChip::CreateOfType(CHIP_MAGIC);
    CChipHolder f = CBaseChip::CreateOfType(1);
    f->SetDecorations(DECOR_FIRE);
    EXPECT_EQ(CBaseChip::GetTypeCount(CHIP_MAGIC), 2);
    EXPECT_EQ(c.burningChips, 1);
    f->PutOutFire();
    EXPECT_EQ(c.burningChips, 0);
    EXPECT_EQ(f->GetDecorations(), 0);
    // Dropping the last holder destroys the chip at once, so the count goes from 2 to 1 here.
    b.Reset();
    EXPECT_EQ(CBaseChip::GetTypeCount(CHIP_MAGIC), 1);
  }
  EXPECT_EQ(CBaseChip::GetTypeCount(CHIP_MAGIC), 0);
  EXPECT_EQ(CBaseChip::GetTypeCount(1), 0);
  // These lie on both sides of the valid range: 25 is the highest type in the rule matrix, 26 the
  // first one refused. Each refusal returns an empty holder and logs once, hence four log lines.
  // Asking for the count of such a type gives 0.
  for (int bad : {0, -1, 26, 1000}) {
    EXPECT_FALSE(CBaseChip::CreateOfType(bad)) << bad;
    EXPECT_EQ(CBaseChip::GetTypeCount(bad), 0);
  }
  EXPECT_EQ(hge.CountLog("Can't create chip of type"), 4);
  CChipHolder keep = CBaseChip::CreateOfType(9);
  CBaseChip::ResetTypeCounts();
  EXPECT_EQ(CBaseChip::GetTypeCount(9), 0);
  // The chip outlives the reset of its own count, so the counts are reset once more after it is
  // gone and nothing carries over into the next test.
  keep.Reset();
  CBaseChip::ResetTypeCounts();
}

TEST_F(ChipTest, NegativeChipExplodesWhenItsDecorationsGo) {
  CChipHolder negative = CBaseChip::CreateOfType(CHIP_NEGATIVE);
  negative->SetDecorations(DECOR_ICE);
  negative->RemoveDecorations();
  EXPECT_EQ(negative->GetState(), CHIP_EXPLODING);
  // The chip was never placed on the board, and an explosion begun by losing the decorations
  // carries (-1,-1) as its cell.
  EXPECT_EQ(negative->GetCell(), (KW::TPoint<int>{-1, -1}));
  const int effects = scene->Count("block.block_explode");
  negative->RemoveDecorations(); // already exploding
  EXPECT_EQ(scene->Count("block.block_explode"), effects);
}

TEST_F(ChipTest, MovesTakeTheirTimingsAndSettle) {
  struct Case {
    const char* what;
    // Times are in milliseconds, and passes counts the falls already made, so 9 means the tenth. A
    // fall of 300 then takes 150. A configured time of 0 still gives a positive duration: 1 for a
    // move, 50 for a fall.
    int moveTime, fallTime, passes;
    bool fall;
    float expected;
  } cases[] = {
      {"move", 250, 0, 0, false, 250}, {"move with no time", 0, 0, 0, false, 1},
      {"first fall", 0, 300, 0, true, 300}, {"tenth fall", 0, 300, 9, true, 150}, {"fall with no time", 0, 0, 0, true, 50},
  };
  for (const Case& k : cases) {
    vars.SetInt("MoveTime", k.moveTime);
    vars.SetInt("FallTime", k.fallTime);
    CChipHolder chip = CBaseChip::CreateOfType(CHIP_MAGIC); // slides without tipping
    chip->SetDecorations(DECOR_ICE);
    if (k.fall)
      chip->Fall({0, 0}, {1, 0}, k.passes);
    else
      chip->Move({0, 0}, {0, 1});
    EXPECT_FALSE(chip->IsIced()) << k.what; // a moving chip thaws
    EXPECT_EQ(chip->GetState(), CHIP_MOVING) << k.what;
    // Stopping half a millisecond short and then adding that half pins the duration from both
    // sides: for the tenth fall the chip still moves at 149.5 and is idle at 150.
    chip->Update(k.expected - 0.5f);
    EXPECT_EQ(chip->GetState(), CHIP_MOVING) << k.what;
    chip->Update(0.5f);
    EXPECT_EQ(chip->GetState(), CHIP_IDLE) << k.what;
    EXPECT_TRUE(chip->IsSettled()) << k.what;
    EXPECT_EQ(chip->GetAnimation()->GetPosition(), CFieldGeometry::Instance().CellToPoint(k.fall ? 1 : 0, k.fall ? 0 : 1))
        << k.what;
  }
  // A refused swap of a tipping chip comes back to its cell and angle.
  vars.SetInt("FalseMoveTime", 200);
  CChipHolder chip = CBaseChip::CreateOfType(3);
  chip->FalseMove({2, 2}, {2, 3});
  // Ten steps of 20 make exactly the 200 of FalseMoveTime, enough for the way out and back.
  for (int i = 0; i < 10; ++i) chip->Update(20);
  EXPECT_EQ(chip->GetState(), CHIP_IDLE);
  EXPECT_EQ(chip->GetAnimation()->GetPosition(), CFieldGeometry::Instance().CellToPoint(2, 2));
  EXPECT_NEAR(chip->GetAnimation()->GetRotation(), 0.f, 1e-5);
  // A strategy that finishes while the chip is idle stays installed.
  CChipHolder idle = CBaseChip::CreateOfType(3);
  idle->SetMoveStrategy(CFalseMoveChipStrategy::Create({0, 0}, {0, 1}, 10));
  // The strategy is driven directly past its duration of 10, so it has finished before the chip's
  // own Update sees it.
  idle->GetMoveStrategy()->Update(20);
  idle->Update(10);
  EXPECT_TRUE(idle->GetMoveStrategy());
}

// The chip finds its cell through the fake board, so the cell must be registered at the position
// passed to ExplodeAfter. Ice and bonus last until the countdown ends: after 0.5 of the 1 ms the
// ice is still there, after the second 0.5 both are gone.
TEST_F(ChipTest, ExplosionsCountDownBeforeTheCellLosesItsIce) {
  KW::THolder<CCell> cell = CCell::Create(SUBSTRATE_MARBLE);
  cell->SetFlags(CELL_ICE);
  board.cells[{3, 4}] = cell;
  CChipHolder chip = CBaseChip::CreateOfType(8);
  chip->SetBonus(BONUS_HEX, true);
  chip->ExplodeAfter(0, {3, 4});
  EXPECT_EQ(chip->GetExplodeCountdown(), 1.f); // a delay of 0 waits 1 ms
  EXPECT_TRUE(Main(chip)->hiddenDuringDelay);
  EXPECT_TRUE(cell->HasIce());
  chip->Update(0.5f);
  EXPECT_TRUE(cell->HasIce());
  chip->Update(0.5f);
  EXPECT_FALSE(cell->HasIce());
  EXPECT_EQ(chip->GetBonusType(), BONUS_NONE);
  EXPECT_EQ(Main(chip)->GetLayer(), 105);

  std::srand(5);
  CChipHolder matched = CBaseChip::CreateOfType(8);
  matched->Explode({3, 4});
  // The delay is random, so the test checks its range instead of a value, and that the effect
  // waits just as long as the chip.
  const float delay = matched->GetExplodeCountdown();
  EXPECT_GE(delay, 1.f);
  EXPECT_LE(delay, 100.f);
  EXPECT_EQ(scene->Last("block.block_explode")->delay, delay);
  EXPECT_EQ(Main(matched)->played.back(), "_explode");

  vars.SetInt("SegmentMoveTime", 0);
  CChipHolder bySegment = CBaseChip::CreateOfType(8);
  bySegment->ExplodeBySegment({0, 0});
  EXPECT_EQ(Main(bySegment)->speed, 400.f); // its part's end over the 1 ms floor of the timing

  sounds.requests.clear();
  CChipHolder burnt = CBaseChip::CreateOfType(8);
  // No Update follows, so the state, the raised layer, the fire and the sound must all be set
  // within Burn itself.
  burnt->Burn();
  EXPECT_EQ(burnt->GetState(), CHIP_EXPLODING);
  EXPECT_EQ(Main(burnt)->GetLayer(), 105);
  EXPECT_EQ(scene->Count("fire.fire_active"), 1);
  EXPECT_EQ(sounds.Names(), std::vector<std::string>{"burn_item"});
}

TEST_F(ChipTest, SelectionAndHints) {
  CChipHolder chip = CBaseChip::CreateOfType(5);
  chip->Select();
  chip->Select();
  EXPECT_EQ(chip->GetState(), CHIP_SELECTED);
  // Select was called twice, but a chip already selected asks for no second sound.
  EXPECT_EQ(sounds.requests, (std::vector<RecordingSounds::Request>{{"select_item", 1, 0.f, 200.f}}));
  EXPECT_EQ(Main(chip)->played.back(), "_select");
  FakeAnimation* overlay = scene->Last("block.block_select");
  ASSERT_NE(overlay, nullptr);
  chip->PlayIdle();
  EXPECT_EQ(chip->GetState(), CHIP_IDLE);
  EXPECT_EQ(overlay->finishLoops, 1);
  CChipHolder segment = CBaseChip::CreateOfType(20);
  segment->Select();
  EXPECT_EQ(Main(segment)->finishLoops, 1);

  chip->GetAnimation()->SetPosition(200, 100);
  CFlyObjectHolder first = chip->ShowHint(0);
  chip->Update(300);
  EXPECT_NE(chip->GetAnimation()->GetPosition(), (KW::TPoint<float>{200, 100}));
  CFlyObjectHolder second = chip->ShowHint(500);
  // Showing a new hint first ends the old one, which puts the chip back at (200,100). Without
  // that, the shift of an interrupted wobble would remain in the chip's position.
  EXPECT_FALSE(first->IsRunning()); // the old wobble ran to its end
  EXPECT_EQ(chip->GetAnimation()->GetPosition(), (KW::TPoint<float>{200, 100}));
  EXPECT_EQ(chip->GetHint(), second);
  chip->StopHint();
  EXPECT_FALSE(chip->GetHint());
  EXPECT_FALSE(second->IsRunning());
}

TEST_F(ChipTest, EverythingWorksWithoutPictures) {
  // Scene and board must go before the chip is created, because creation already asks for the
  // animation. Many calls below have no check of their own: they only have to return without a
  // picture to work on.
  c.scene.Reset();
  c.board = nullptr;
  CChipHolder chip = CBaseChip::CreateOfType(11);
  EXPECT_FALSE(chip->GetAnimation());
  chip->SetDecorations(DECOR_ICE | DECOR_CHAIN_2 | DECOR_FIRE);
  chip->ThickenIce();
  chip->Hit();
  chip->PlaceAtCell(1, 1);
  chip->AttachToCurve(CFlyObject::Create());
  chip->SetShown(false);
  EXPECT_FALSE(chip->IsUnderMouse());
  chip->Select();
  chip->ShowHint(10);
  chip->Update(20);
  chip->Move({0, 0}, {0, 1});
  chip->Update(10000);
  chip->RemoveDecorations();
  EXPECT_EQ(chip->GetDecorations(), 0);
  EXPECT_EQ(c.burningChips, 0);
  chip->Explode({0, 0});
  // Twenty steps of 50 make 1000, far beyond the longest random countdown of 100. The chip stays
  // in CHIP_EXPLODING and does not return to idle by itself.
  for (int i = 0; i < 20; ++i) chip->Update(50);
  EXPECT_EQ(chip->GetState(), CHIP_EXPLODING);
}

} // namespace

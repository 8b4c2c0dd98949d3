// Fire: flames along the matched line's axis, stopped by holes, taking negatives; fire chips sinking and burning.
#include "game/field/states/CFire.h"

#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CFireBurnGameFieldState.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FireTest : ::testing::Test, BoardFixture {};

TEST_F(FireTest, FlamesFollowTheLinesAxisToTheFirstHole) {
  // a a a on the 5/10 diagonal (0,1) (1,1) (2,2); the fire chip at (1,1) sends its flames both ways along it.
  Build({"MaMM",
         "MaMM",
         "MMaM",
         "MMNM",
         "MMM ",
         "MMMa"},
        L"", {0, 1});
  field.GetChipAt(1, 1)->SetDecorations(DECOR_FIRE);
  field.GoToExplode();
  ASSERT_EQ(StateId(), STATE_FIRE_ACTIVE);
  EXPECT_EQ(sounds.Names().back(), "move_fire");
  EXPECT_FALSE(field.GetChipAt(1, 1)->GetDecorations() & DECOR_FIRE); // the fire left the chip
  int frames = 0;
  while (StateId() == STATE_FIRE_ACTIVE && frames < 200) {
    field.Update(10.f);
    ++frames;
  }
  // Down-right: (2,2), (3,2), then the hole at (4,3) ends the path; up-left: (0,1).
  EXPECT_GE(frames, 34);
  EXPECT_LE(frames, 36);
  EXPECT_EQ(goal->negativesDestroyed, 1);
  EXPECT_EQ(Rows()[3], "MM.M"); // the negative is gone
  EXPECT_EQ(Rows()[5], "MMMa"); // beyond the hole nothing was reached
  EXPECT_EQ(StateId(), STATE_CONTINUE_EXPLODE); // which rescanned and exploded the line
  EXPECT_EQ(Rows()[0], "M.MM");
  // The line is counted once: no combo of its own second sighting.
  EXPECT_EQ(goal->levelScore, 30);
  EXPECT_EQ(goal->combosMade, 0);
  // The flames' pictures leave the scene once they have reached the ends of their paths.
  ASSERT_EQ(scene->Count("fire.fire_move"), 2);
  for (FakeAnimation* flame : scene->byName["fire.fire_move"]) EXPECT_GE(flame->clears, 1);
}

TEST_F(FireTest, AMoveOfFourWithAFireChipScoresAndMakesItsBonusAsWithoutFire) {
  for (bool fire : {false, true}) {
    SCOPED_TRACE(fire ? "with a fire chip in the run" : "without fire");
    // Swapping (0,2) with (1,2) lines up four a in row 0.
    Build({"aaba",
           "cdad"},
          L"", {0, 1});
    if (fire) field.GetChipAt(0, 0)->SetDecorations(DECOR_FIRE);
    field.GoToIdle();
    field.SelectCell({0, 2});
    field.SelectCell({1, 2});
    ASSERT_TRUE(field.moveMade);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(goal->levelScore, 30); // three chips: the fourth became the bonus
    EXPECT_EQ(goal->combosMade, 0);
    ASSERT_TRUE(field.GetChipAt(0, 2));
    EXPECT_EQ(field.GetChipAt(0, 2)->GetBonusType(), BONUS_HEX);
  }
}

TEST_F(FireTest, ANegativeChipReachedByTwoFlamesCountsOnceAndLeavesWithItsExplosion) {
  Build({"aaaN"}, L"", {0, 1});
  field.GetChipAt(0, 0)->SetDecorations(DECOR_FIRE);
  field.GetChipAt(0, 1)->SetDecorations(DECOR_FIRE);
  field.GetCellAt({0, 3})->SetSubstrate(SUBSTRATE_GOLD, true);
  CChipHolder negative = field.GetChipAt(0, 3);
  negative->SetDecorations(DECOR_ICE);
  negative->ThickenIce();
  FakeAnimation* picture = dynamic_cast<FakeAnimation*>(negative->GetAnimation().Get());
  ASSERT_NE(picture, nullptr);
  field.GoToExplode();
  ASSERT_EQ(StateId(), STATE_FIRE_ACTIVE);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(goal->negativesDestroyed, 1);
  EXPECT_EQ(goal->chipsFromGold, 1);
  EXPECT_EQ(goal->chipsFromMarble, 3); // the line; the negative's cell counted as gold only
  EXPECT_EQ(goal->frozenDestroyed, 1);
  EXPECT_FALSE(negative->IsIced()); // its own ice went with the flames
  EXPECT_NE(std::find(picture->played.begin(), picture->played.end(), "_explode"), picture->played.end());
  negative.Reset(); // the board let go of it once its explosion had played
  EXPECT_GE(picture->clears, 1);
}

TEST_F(FireTest, AFireChipThatOnlyMeltsItsNeighbourGoesOnToTheLineTest) {
  // The fire chip cannot sink or burn upward; the frozen a beside it thaws and completes a line.
  Build({"caaa"});
  field.GetChipAt(0, 0)->SetDecorations(DECOR_FIRE);
  const CChipHolder frozen = field.GetChipAt(0, 1);
  frozen->SetDecorations(DECOR_ICE);
  for (int i = 0; i < 3; ++i) frozen->ThickenIce();
  field.GoToFireBurn();
  EXPECT_FALSE(frozen->IsIced());
  EXPECT_NE(StateId(), STATE_IDLE);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(goal->levelScore, 30);
  for (int c = 0; c < 4; ++c) {
    const CChipHolder chip = field.GetChipAt(0, c);
    ASSERT_TRUE(chip) << c;
    EXPECT_FALSE(field.FormsLine(chip->GetType(), {0, c})) << c;
  }
}

TEST_F(FireTest, WithoutFireAllowedTheMatchExplodesAtOnce) {
  Build({"aaaM"});
  field.GetChipAt(0, 1)->SetDecorations(DECOR_FIRE);
  field.GoToExplode();
  EXPECT_EQ(StateId(), STATE_CONTINUE_EXPLODE);
}

TEST_F(FireTest, AFireChipSinksIntoTheChipBelowAndThenTheBoardFalls) {
  Build({"MfM",
         "MbM"});
  field.GetChipAt(0, 1)->SetDecorations(DECOR_FIRE);
  field.GoToFireBurn();
  ASSERT_EQ(StateId(), STATE_FIRE_BURN);
  EXPECT_TRUE(field.fireBurned);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"M.M", "MfM"})); // (0,1) even: down-right (1,1) burned
  EXPECT_EQ(field.GetAnimatingChips().size(), 1u);
  for (int t = 0; t < 300 && StateId() == STATE_FIRE_BURN; t += 10) field.Update(10.f);
  EXPECT_EQ(StateId(), STATE_FALL);
}

TEST_F(FireTest, AFireChipThatCannotSinkBurnsUpwardsFromAlternatingSides) {
  Build({"abcd",
         "MfMf"});
  field.GetChipAt(1, 1)->SetDecorations(DECOR_FIRE);
  field.GetChipAt(1, 3)->SetDecorations(DECOR_FIRE);
  CFireBurnGameFieldState::UpwardSide() = 0;
  field.GoToFireBurn();
  // (1,1) odd, side 0: up-right (0,2) first; then side 1 for (1,3): up-left (0,3) first.
  EXPECT_EQ(Rows()[0], "ab..");
  EXPECT_EQ(CFireBurnGameFieldState::UpwardSide(), 0);
}

TEST_F(FireTest, FireMeltsTheFrozenChipsBesideIt) {
  Build({"ab",
         "fM"});
  field.GetChipAt(1, 0)->SetDecorations(DECOR_FIRE);
  field.GetChipAt(0, 0)->SetDecorations(DECOR_ICE);
  field.GetChipAt(0, 0)->ThickenIce();
  field.GoToFireBurn();
  // (1,0) odd: up-left (0,0) is frozen and melts instead of burning; up-right (0,1) burns.
  EXPECT_FALSE(field.GetChipAt(0, 0)->IsIced());
  EXPECT_FALSE(field.GetChipAt(0, 1));
  EXPECT_FALSE(field.GetChipAt(1, 0)->GetDecorations() & DECOR_FIRE); // its fire went out
}

TEST_F(FireTest, NothingToBurnEndsTheTurnInIdle) {
  Build({"ab"});
  field.GoToFireBurn();
  EXPECT_EQ(StateId(), STATE_IDLE);
}

} // namespace

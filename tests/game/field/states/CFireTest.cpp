// Fire: flames along the matched line's axis, stopped by holes, taking negatives; fire chips sinking and burning.
#include "game/field/states/CFire.h"

#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CFireBurnGameFieldState.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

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
  // The rescan after the flames registers the line a second time in this move, which makes it a combo.
  EXPECT_EQ(goal->levelScore, 30 + 20);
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

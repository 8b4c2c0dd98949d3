// The weighted bag's draws under a scripted generator and its moves between the two lists.
#include "game/field/goals/CWeightedBag.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> Values(const std::list<CWeightedBag::Entry>& l) {
  std::vector<int> v;
  for (const auto& e : l) v.push_back(e.value);
  return v;
}

// The r that Draw will compute after srand(seed) for a bag of the given total.
int ScriptedR(unsigned seed, int total) {
  std::srand(seed);
  return std::rand() % total + 1;
}

TEST(CWeightedBag, DrawPicksByCumulativeWeight) {
  CWeightedBag bag;
  bag.Add(2, 5);
  bag.Add(1, 7);
  bool seen[4] = {};
  for (unsigned seed = 1; seed < 40; ++seed) {
    const int r = ScriptedR(seed, 3);
    seen[r] = true;
    std::srand(seed);
    EXPECT_EQ(bag.Draw(), r <= 2 ? 5 : 7) << "r = " << r;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST(CWeightedBag, UsedValuesLeaveThePlayAndComeBackInUsedOrder) {
  CWeightedBag bag;
  bag.Add(2, 5);
  bag.Add(1, 7);
  bag.SetUsed(5, false);
  std::srand(3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bag.Draw(), 7);
  bag.SetUsed(7, false);
  EXPECT_EQ(bag.Draw(), -1);
  EXPECT_TRUE(bag.Contains(5, CWeightedBag::USED));
  EXPECT_FALSE(bag.Contains(5, CWeightedBag::AVAILABLE));
  bag.RestoreAll();
  EXPECT_EQ(Values(bag.Available()), (std::vector<int>{5, 7}));
  EXPECT_TRUE(bag.Used().empty());

  bag.SetUsed(5, false);
  bag.SetUsed(5, true);
  EXPECT_EQ(Values(bag.Available()), (std::vector<int>{7, 5}));
  // A value not in the source list changes nothing.
  bag.SetUsed(9, false);
  bag.SetUsed(7, true);
  EXPECT_EQ(Values(bag.Available()), (std::vector<int>{7, 5}));
}

TEST(CWeightedBag, NothingToDraw) {
  CWeightedBag empty;
  EXPECT_EQ(empty.Draw(), -1);
  CWeightedBag zeros;
  zeros.Add(0, 1);
  zeros.Add(0, 2);
  EXPECT_EQ(zeros.Draw(), -1);
  CWeightedBag startsUsed;
  startsUsed.Add(5, 17, true);
  EXPECT_EQ(startsUsed.Draw(), -1);
  CWeightedBag huge;
  huge.Add(0x7FFFFFFF, 1);
  huge.Add(0x7FFFFFFF, 2);
  std::srand(1);
  EXPECT_NE(huge.Draw(), -1);
}

} // namespace

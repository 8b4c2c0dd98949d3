// A goal of exploding chips: silver counts 3, gold 5, marble 1.
#pragma once

#include "game/field/goals/CBaseGameStrategy.h"

// Weighs three inherited chip counters into one sum against goalCount.
class CExplodeChipsGameStrategy : public CBaseGameStrategy {
public:
  CExplodeChipsGameStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_MARBLE) | TrainOn(SLOT_GOLD) | TrainOn(SLOT_SILVER);
  }

  // 2 silver, 1 gold and 4 marble give 6 + 5 + 4 = 15, three quarters of a goalCount of 20.
  float GetProgress() override { return Ratio(3 * chipsFromSilver + 5 * chipsFromGold + chipsFromMarble, goalCount); }
  bool IsGoalReached() override { return GetProgress() >= 1.0f; }
};

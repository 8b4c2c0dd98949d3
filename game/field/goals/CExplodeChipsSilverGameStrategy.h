// A goal of exploding chips on silver (1 each) and gold (2 each).
#pragma once

#include "game/field/goals/CBaseGameStrategy.h"

class CExplodeChipsSilverGameStrategy : public CBaseGameStrategy {
public:
  CExplodeChipsSilverGameStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_GOLD) | TrainOn(SLOT_SILVER);
  }

  float GetProgress() override { return Ratio(chipsFromSilver + 2 * chipsFromGold, goalCount); }
  bool IsGoalReached() override { return GetProgress() >= 1.0f; }
};

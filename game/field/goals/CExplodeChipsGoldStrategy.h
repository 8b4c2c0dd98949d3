// A goal of exploding chips on gold (1 each) and silver (two for one).
#pragma once

#include "game/field/goals/CBaseGameStrategy.h"

class CExplodeChipsGoldStrategy : public CBaseGameStrategy {
public:
  CExplodeChipsGoldStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_GOLD) | TrainOn(SLOT_SILVER);
  }

  float GetProgress() override { return Ratio(chipsFromSilver / 2 + chipsFromGold, goalCount); }
  bool IsGoalReached() override { return GetProgress() >= 1.0f; }
};

// A goal of making combos; each combo flies to the combo meter and to the progress bar.
#pragma once

#include "game/field/goals/CBaseGameStrategy.h"

class CMakeComboGameStrategy : public CBaseGameStrategy {
public:
  CMakeComboGameStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_COMBO);
  }

  float GetProgress() override { return Ratio(combosMade, goalCount); }
  bool IsGoalReached() override { return combosMade >= goalCount; }
};

// A goal of joining and collecting segmental chips.
#pragma once

#include "game/field/goals/CBaseGameStrategy.h"

// Sets the inherited count of collected segmental chips against goalCount.
class CCollectSegmentalChipsGameStrategy : public CBaseGameStrategy {
public:
  CCollectSegmentalChipsGameStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_SEGMENTAL);
  }

  float GetProgress() override { return Ratio(segmentalCollected, goalCount); }
  // Compares the counts directly, so a goalCount of 0 is reached at once although GetProgress
  // reports 0.
  bool IsGoalReached() override { return segmentalCollected >= goalCount; }
};

// A goal of collecting every letter of the level's word.
#pragma once

#include "game/field/goals/CBaseGameStrategy.h"

// Measures the goal by the letters marked taken against the word's length; goalCount plays no
// part.
class CCollectWordChipsGameStrategy : public CBaseGameStrategy {
public:
  CCollectWordChipsGameStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_LETTER);
  }

  // With 3 of 5 letters taken this gives 0.6.
  float GetProgress() override { return Ratio(CountLettersTaken(), static_cast<int>(word.size())); }
  bool IsGoalReached() override { return CountLettersTaken() == static_cast<int>(word.size()); }
};

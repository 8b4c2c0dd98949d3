// A goal of cleaning every stone cell of the board.
#pragma once

#include "game/field/common/CFieldContext.h"
#include "game/field/goals/CBaseGameStrategy.h"

// Judges the goal by the stone cells still counted in the shared field context, not by the
// inherited stonesBroken.
class CCleanStoneGameStrategy : public CBaseGameStrategy {
public:
  CCleanStoneGameStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_STONE_CLEANED);
  }

  // With 10 stones at the start and 4 left: 1 - 0.4 = 0.6.
  float GetProgress() override { return stonesAtStart > 0 ? 1.0f - Ratio(StonesLeft(), stonesAtStart) : 1.0f; }
  bool IsGoalReached() override { return StonesLeft() == 0; }

private:
  static int StonesLeft() { return CFieldContext::Instance().substrateCounts[SUBSTRATE_STONE]; }
};

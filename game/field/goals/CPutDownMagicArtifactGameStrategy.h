// A goal of putting magic artefacts into their pockets.
#pragma once

#include "game/field/goals/CBaseGameStrategy.h"

// Sets the inherited count of artefacts put down against goalCount; those still in play add
// nothing.
class CPutDownMagicArtifactGameStrategy : public CBaseGameStrategy {
public:
  CPutDownMagicArtifactGameStrategy(CGameField* board, const CLevelDescription* description) : CBaseGameStrategy(board, description) {
    trainSlots = TrainOn(SLOT_ARTEFACT);
  }

  // Can pass 1: 3 put down for a goalCount of 2 gives 1.5.
  float GetProgress() override { return Ratio(artefactsPutDown, goalCount); }
  bool IsGoalReached() override { return artefactsPutDown >= goalCount; }
};

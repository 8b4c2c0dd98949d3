// The falls after an explosion: pass by pass each empty cell takes a chip from above or a new one from the goal.
#pragma once

#include "game/field/common/FieldPoints.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"

class CFallDownChipsGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_FALL; }
  // One pass.
  void Enter(CGameField& board) override;
  void PrepareSave() override { DirtyUnderNegativeChips(); }
  void Read(KW::CInputStream& in) override;
  void Update(const float& dt) override;
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CFallDownChipsGameFieldState"); }

  // A new chip for an empty cell at the top; false when no chip can come in there now.
  bool PullChip(const CellPoint& cell);
  bool DirtyUnderNegativeChips();

  // The process-wide side coin that alternates the preferred upper neighbour: 0 or 1.
  static int& SideCoin();

  const CellPointSet& GetMovedSet() const { return movedSet; }
  int GetPassCounter() const { return passCounter; }

private:
  void MeltIceByFire();

  CellPointSet movedSet;
  KW::THolder<CBaseGameStrategy> strategy;
  int passCounter = 0;
};

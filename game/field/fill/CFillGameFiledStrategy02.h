// A ring fill from the level's centre cell: cells fade in where they stand, ring by ring, 300 ms apart, and their chips after them.
#pragma once

#include "game/field/fill/CBaseFillGameFiledStrategy.h"

class CFillGameFiledStrategy02 : public CBaseFillGameFiledStrategy {
public:
  explicit CFillGameFiledStrategy02(CGameField& board) : CBaseFillGameFiledStrategy(board, 1000.f) {}

  void Update(float dt) override { UpdateSchedule(dt); }
  // A cell's flight ended: the cell glints and its chip fades in.
  static void OnChipArrived(CFlyObjectHolder fly) { RevealChip(fly->cell, 300.f); }

protected:
  float CentreFadeTime() const override { return 300.f; }
  bool CentreSoundsWave() const override { return true; }
  CFlyObjectHolder MakeRingFly(int ring, const CellPoint& cell) override;
};

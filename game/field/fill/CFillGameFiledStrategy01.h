// A ring fill from the level's centre cell: cells fly from the board's middle to their places, ring by ring, and their chips fade in on arrival.
#pragma once

#include "game/field/fill/CBaseFillGameFiledStrategy.h"

class CFillGameFiledStrategy01 : public CBaseFillGameFiledStrategy {
public:
  explicit CFillGameFiledStrategy01(CGameField& board) : CBaseFillGameFiledStrategy(board, 1.f) {}

  void Update(float dt) override { UpdateSchedule(dt); }
  // A cell's flight ended: the cell glints and its chip fades in.
  static void OnChipArrived(CFlyObjectHolder fly) { RevealChip(fly->cell, 400.f); }

protected:
  float CentreFadeTime() const override { return 400.f; }
  bool CentreSoundsWave() const override { return false; }
  CFlyObjectHolder MakeRingFly(int ring, const CellPoint& cell) override;
};

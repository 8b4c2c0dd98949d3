// The fill that throws every cell with its chip onto the board from below, row by row from the last.
#pragma once

#include "game/field/fill/CBaseFillGameFiledStrategy.h"

class CFillGameFiledStrategy03 : public CBaseFillGameFiledStrategy {
public:
  // Schedules every flight at once.
  explicit CFillGameFiledStrategy03(CGameField& board);

  bool IsDone() override { return remaining <= 0.f; }
  void Update(float dt) override {
    if (remaining > 0.f) remaining -= dt;
  }

private:
  float remaining = 0.f;
};

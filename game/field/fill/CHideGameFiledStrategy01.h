// The end of a level: cells and chips fade out in diagonals from the top-left corner, 100 ms apart.
#pragma once

#include "game/field/fill/CBaseFillGameFiledStrategy.h"

class CHideGameFiledStrategy01 : public CBaseFillGameFiledStrategy {
public:
  explicit CHideGameFiledStrategy01(CGameField& board) : CBaseFillGameFiledStrategy(board, 1.f) {}

  void Update(float dt) override { UpdateSchedule(dt); }

protected:
  void Schedule() override;
};

// A chip burnt by fire shrinks to nothing in 0.8 "FallTime".
#pragma once

#include "game/field/moves/CBaseMoveChipStartegy.h"

class CBurnChipStrategy : public CBaseMoveChipStartegy {
public:
  static CMoveStrategyHolder Create();
  void Update(const float& dt) override;

  float shrinkRate; // per ms

private:
  CBurnChipStrategy();
};

// The fly-off of an exploding chip: it jumps up and sideways, spins, falls back and shrinks away.
#pragma once

#include "game/field/moves/CBaseMoveChipStartegy.h"

class CFlyChipStrategy : public CBaseMoveChipStartegy {
public:
  // Draws its direction and speeds from rand().
  static CMoveStrategyHolder Create(const KW::TPoint<float>& start, float delay);
  void Update(const float& dt) override;

  KW::TPoint<float> velocity; // pixels per second
  KW::TPoint<float> start;
  float angularSpeed;
  float delay;

private:
  CFlyChipStrategy(const KW::TPoint<float>& start, float delay);
};

// A straight move from one cell's point to another's in a given time.
#pragma once

#include "game/field/moves/CBaseMoveChipStartegy.h"

class CMoveChipStrategy : public CBaseMoveChipStartegy {
public:
  static CMoveStrategyHolder Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float duration);
  void Update(const float& dt) override;

protected:
  // legs 2 makes the velocity cover the way in half the time (there and back).
  CMoveChipStrategy(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float duration, float legs);

  KW::TPoint<float> from, to, velocity;
  float duration;
  float elapsed = 0.f;
};

// A straight move during which the chip turns half a turn towards its target.
#pragma once

#include "game/field/moves/CMoveChipStrategy.h"

class CMoveNegativeChipStrategy : public CMoveChipStrategy {
public:
  static CMoveStrategyHolder Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float startAngle,
                                    float duration);
  void Update(const float& dt) override;

private:
  CMoveNegativeChipStrategy(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float startAngle, float duration);

  float angularVelocity;
  float startAngle;
};

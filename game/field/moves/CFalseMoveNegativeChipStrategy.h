// A refused swap during which the chip tips half a turn towards the neighbour and back.
#pragma once

#include "game/field/moves/CFalseMoveChipStrategy.h"

class CFalseMoveNegativeChipStrategy : public CFalseMoveChipStrategy {
public:
  static CMoveStrategyHolder Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float startAngle,
                                    float duration);
  void Update(const float& dt) override;

private:
  CFalseMoveNegativeChipStrategy(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float startAngle,
                                 float duration);

  float angularVelocity;
  float startAngle;
};

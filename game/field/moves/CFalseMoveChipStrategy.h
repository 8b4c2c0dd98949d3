// A refused swap: out to the neighbour's point and back in a given time.
#pragma once

#include "game/field/moves/CMoveChipStrategy.h"

class CFalseMoveChipStrategy : public CMoveChipStrategy {
public:
  static CMoveStrategyHolder Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float duration);
  void Update(const float& dt) override { Step(dt); }

protected:
  CFalseMoveChipStrategy(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float duration);
  // Advances the there-and-back position; true in the frame that turns back.
  bool Step(float dt);
};

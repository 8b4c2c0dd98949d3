// The turning move.
#include "game/field/moves/CMoveNegativeChipStrategy.h"

// Adds a half turn to the straight move: the base class advances position and phase, and the angle
// follows at a constant rate.
CMoveNegativeChipStrategy::CMoveNegativeChipStrategy(const KW::TPoint<int>& fromCell, const KW::TPoint<int>& toCell,
                                                     float start, float time)
    : CMoveChipStrategy(fromCell, toCell, time, 1.f), startAngle(start) {
  // Equal x counts as a leftward move and takes the negative sign.
  angularVelocity = (to.x > from.x ? kPi : -kPi) / duration;
  angle = startAngle;
}

CMoveStrategyHolder CMoveNegativeChipStrategy::Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to,
                                                      float startAngle, float duration) {
  return CMoveStrategyHolder(new CMoveNegativeChipStrategy(from, to, startAngle, duration));
}

void CMoveNegativeChipStrategy::Update(const float& dt) {
  if (phase == FINISHED) return;
  CMoveChipStrategy::Update(dt);
  // The final angle comes from the start angle, so a frame that runs past the duration does not
  // overturn the chip.
  angle = phase == FINISHED ? startAngle + angularVelocity * duration : angle + angularVelocity * dt;
}

// The tipping there-and-back move.
#include "game/field/moves/CFalseMoveNegativeChipStrategy.h"

// Adds a tilt to the there-and-back move. Step advances the position and the shared elapsed time
// first, and the angle is then worked out from the phase it leaves. The speed of a full turn per
// duration gives half a turn by the turning point.
CFalseMoveNegativeChipStrategy::CFalseMoveNegativeChipStrategy(const KW::TPoint<int>& fromCell,
                                                               const KW::TPoint<int>& toCell, float start, float time)
    : CFalseMoveChipStrategy(fromCell, toCell, time), startAngle(start) {
  angularVelocity = (to.x > from.x ? 2.f * kPi : -2.f * kPi) / duration;
  angle = startAngle;
}

CMoveStrategyHolder CFalseMoveNegativeChipStrategy::Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to,
                                                           float startAngle, float duration) {
  return CMoveStrategyHolder(new CFalseMoveNegativeChipStrategy(from, to, startAngle, duration));
}

void CFalseMoveNegativeChipStrategy::Update(const float& dt) {
  if (phase == FINISHED) return;
  const bool outward = phase == MOVING;
  if (Step(dt)) angularVelocity = -angularVelocity;
  if (phase == FINISHED) {
    angle = startAngle;
  } else if (outward && phase == MOVING) {
    angle += angularVelocity * dt;
  } else {
    // Back from the turning point: the angle mirrors the position on the way home.
    angle = startAngle - angularVelocity * (duration / 2.f - elapsed);
  }
}

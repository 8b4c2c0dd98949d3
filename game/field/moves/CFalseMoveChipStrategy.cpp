// The there-and-back move.
#include "game/field/moves/CFalseMoveChipStrategy.h"

// Moves out for half the duration and back for the other half, with Step returning true in the one
// frame that turns round, so that a derived class can react to it.
CFalseMoveChipStrategy::CFalseMoveChipStrategy(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float duration)
    : CMoveChipStrategy(from, to, duration, 2.f) {}

CMoveStrategyHolder CFalseMoveChipStrategy::Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to,
                                                   float duration) {
  return CMoveStrategyHolder(new CFalseMoveChipStrategy(from, to, duration));
}

bool CFalseMoveChipStrategy::Step(float dt) {
  const float half = duration / 2.f;
  if (phase == MOVING) {
    elapsed += dt;
    if (elapsed < half) {
      position = from + velocity * elapsed;
      return false;
    }
    // Time beyond the turn counts towards the way back: with a duration of 200, reaching 120
    // leaves 20 already spent returning.
    elapsed -= half;
    phase = RETURNING;
    position = to - velocity * elapsed;
    return true;
  }
  if (phase == RETURNING) {
    elapsed += dt;
    if (elapsed >= half) {
      position = from;
      phase = FINISHED;
    } else {
      position = to - velocity * elapsed;
    }
  }
  return false;
}

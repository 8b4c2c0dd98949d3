// The fly-off's jump, spin, fall and shrink.
#include "game/field/moves/CFlyChipStrategy.h"

#include <cstdlib>

// Draws a random sideways speed, a spin of matching sign and an upward speed, waits out the delay,
// then integrates the flight frame by frame.
CFlyChipStrategy::CFlyChipStrategy(const KW::TPoint<float>& from, float wait) : start(from), delay(wait) {
  position = from;
  phase = RUNNING;
  const bool right = std::rand() % 2 == 0;
  const float vx = static_cast<float>(50 + std::rand() % 100);
  const float spin = static_cast<float>(100 + std::rand() % 200) / 360.f;
  velocity.x = right ? vx : -vx;
  angularSpeed = right ? spin : -spin;
  velocity.y = -static_cast<float>(500 + std::rand() % 500);
}

CMoveStrategyHolder CFlyChipStrategy::Create(const KW::TPoint<float>& start, float delay) {
  return CMoveStrategyHolder(new CFlyChipStrategy(start, delay));
}

void CFlyChipStrategy::Update(const float& dt) {
  if (phase == FINISHED) return;
  if (delay > 0.f) {
    delay -= dt;
    return;
  }
  // One unit of a is 2000 ms. A 20 ms frame gives 0.01, so the fall speed grows by 40 and, once
  // below the start, the scale drops by 0.1.
  const float a = dt / 2000.f;
  position.x += velocity.x * a;
  position.y += velocity.y * a;
  angle += 4.f * angularSpeed * a;
  velocity.y += 4000.f * a;
  if (position.y > start.y) scale -= 10.f * a;
  // Gone at the latest when it leaves the bottom of the screen.
  if (position.y > 660.f || scale <= 0.f) {
    scale = 0.f;
    phase = FINISHED;
  }
}

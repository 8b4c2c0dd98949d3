// The burning shrink.
#include "game/field/moves/CBurnChipStrategy.h"

#include "game/field/common/FieldTimings.h"

// Takes the scale down at a steady rate until it passes below zero, then pins it at 0 and
// finishes; with a "FallTime" of 500, that is 0.0025 per ms.
CBurnChipStrategy::CBurnChipStrategy() {
  shrinkRate = 1.f / (static_cast<float>(GetDividingTiming("FallTime")) * 0.8f);
  phase = RUNNING;
}

CMoveStrategyHolder CBurnChipStrategy::Create() { return CMoveStrategyHolder(new CBurnChipStrategy()); }

void CBurnChipStrategy::Update(const float& dt) {
  if (phase == FINISHED) return;
  scale -= shrinkRate * dt;
  if (scale < 0.f) {
    scale = 0.f;
    phase = FINISHED;
  }
}

// The base of the chip motion strategies: a position, scale and angle computed frame by frame, and a phase.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"
#include "core/object/TPoint.h"

class CBaseMoveChipStartegy : public KW::CRefCount {
public:
  enum Phase : int { CONSTRUCTED = 0, MOVING = 1, RETURNING = 2, FINISHED = 3, RUNNING = 6 };

  // One frame of dt ms; nothing once finished.
  virtual void Update(const float& dt) = 0;
  bool IsFinished() const { return phase == FINISHED; }

  KW::TPoint<float> position;
  float scale = 1.f;
  float angle = 0.f;
  int phase = CONSTRUCTED;
};

using CMoveStrategyHolder = KW::THolder<CBaseMoveChipStartegy>;

// The half turn of the tipping moves: towards a target on the right it turns clockwise.
inline constexpr float kPi = 3.1415927f;

// The hint wobble of a chip's angle: five swings around its angle.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "game/field/moves/HintWobble.h"

class CHintRotate : public KW::DoBaseStrategy<float, float> {
public:
  CHintRotate(float duration, float amplitude, float baseAngle) : T(duration), A(amplitude), b(baseAngle) {}

  void Calc(float& value, const float& t) override { value = b + A * HintWobble(t, T); }

private:
  float T, A, b;
};

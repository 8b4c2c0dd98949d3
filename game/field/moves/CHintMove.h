// The hint wobble of a chip's position: five horizontal swings around its place.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/object/TPoint.h"
#include "game/field/moves/HintWobble.h"

class CHintMove : public KW::DoBaseStrategy<KW::TPoint<float>, float> {
public:
  CHintMove(float duration, float amplitude, const KW::TPoint<float>& base) : T(duration), A(amplitude), b(base) {}

  void Calc(KW::TPoint<float>& value, const float& t) override { value = {b.x + A * HintWobble(t, T), b.y}; }

private:
  float T, A;
  KW::TPoint<float> b;
};

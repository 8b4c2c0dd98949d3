// A coin's swell: scale 1 at 0, the peak at t0, 1 again at 2 t0, a parabola per axis.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/object/TPoint.h"

class CScaleCoin : public KW::DoBaseStrategy<KW::TPoint<float>, float> {
public:
  CScaleCoin(float peakTime, const KW::TPoint<float>& peak) : t0(peakTime), P(peak) {
    const float d = t0 > 0.f ? t0 * t0 : 1.f;
    k = {(P.x - 1.f) / d, (P.y - 1.f) / d};
  }

  void Calc(KW::TPoint<float>& value, const float& t) override {
    if (t0 <= 0.f) {
      value = {1.f, 1.f};
      return;
    }
    const float s = (t - t0) * (t - t0);
    value = {P.x - k.x * s, P.y - k.y * s};
  }

private:
  float t0;
  KW::TPoint<float> P, k;
};

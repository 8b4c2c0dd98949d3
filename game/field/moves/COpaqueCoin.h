// A coin's fade: opaque until 2 t0, then 0.005 less per ms, never below 0.
#pragma once

#include "core/animation/DoBaseStrategy.h"

#include <algorithm>

class COpaqueCoin : public KW::DoBaseStrategy<float, float> {
public:
  explicit COpaqueCoin(float peakTime) : t0(peakTime) {}

  void Calc(float& value, const float& t) override {
    value = t < 2.f * t0 ? 1.f : std::max(0.f, 1.f - 0.005f * (t - 2.f * t0));
  }

private:
  float t0;
};

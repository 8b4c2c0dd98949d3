// The hint wobble's shape: five swings inside a sine envelope over T, 0 at both ends.
#pragma once

#include <cmath>

inline float HintWobble(float t, float T) {
  if (T <= 0.f) return 0.f;
  const float pi = 3.1415927f, twoPi = 6.2831855f;
  return std::sin(pi * t / T) * std::sin(twoPi * t / (T / 5.f));
}

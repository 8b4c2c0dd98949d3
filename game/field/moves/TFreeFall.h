// A throw from a start to an end point under a constant acceleration, arriving at the end at T.
#pragma once

#include "core/animation/DoBaseStrategy.h"

template <class P> class TFreeFall : public KW::DoBaseStrategy<P, float> {
public:
  TFreeFall(float duration, const P& start, const P& end, const P& acceleration)
      : T(duration), S(start), E(end), a(acceleration),
        w(duration > 0.f ? ((end - start) - acceleration * (duration * duration / 2.f)) / duration : P()) {}

  void Calc(P& value, const float& t) override { value = T > 0.f ? S + w * t + a * (t * t / 2.f) : E; }

private:
  float T;
  P S, E, a, w;
};

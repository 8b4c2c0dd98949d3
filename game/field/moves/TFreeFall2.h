// A throw from a start point with a start velocity under a constant acceleration.
#pragma once

#include "core/animation/DoBaseStrategy.h"

template <class P> class TFreeFall2 : public KW::DoBaseStrategy<P, float> {
public:
  TFreeFall2(const P& start, const P& velocity, const P& acceleration) : S(start), v(velocity), a(acceleration) {}

  void Calc(P& value, const float& t) override { value = S + v * t + a * (t * t / 2.f); }

private:
  P S, v, a;
};

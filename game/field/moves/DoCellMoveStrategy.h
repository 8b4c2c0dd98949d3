// The shot onto a cell: starts a quarter of the way, overshoots to 125 % at 0.8 T and settles on the target at T.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/object/TPoint.h"

#include <cmath>

class DoCellMoveStrategy : public KW::DoBaseStrategy<KW::TPoint<float>, float> {
public:
  DoCellMoveStrategy(float duration, const KW::TPoint<float>& start, const KW::TPoint<float>& target)
      : T(duration), S(start), E(target), v(duration > 0.f ? (target - start) / (0.8f * duration) : KW::TPoint<float>()) {}

  void Calc(KW::TPoint<float>& value, const float& t) override {
    value = T > 0.f ? S + v * (T - std::fabs(t - 0.8f * T)) : E;
  }

private:
  float T;
  KW::TPoint<float> S, E, v;
};

// A flight along the parabola through a start, an end and a third point, moving evenly in x.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/object/TPoint.h"

namespace KW {

class DoParabolaCalcStrategy : public DoBaseStrategy<TPoint<float>, float> {
public:
  // Solves y = a2 x^2 + a1 x + a0 through the three points. When two of them share an x there is no such
  // parabola: the flight then goes straight from start to end.
  void SetPoints(const TPoint<float>& startPoint, const TPoint<float>& endPoint, const TPoint<float>& through);
  void SetDuration(float ms) { duration = ms; }
  void Calc(TPoint<float>& value, const float& t) override;

  const TPoint<float>& GetCurrent() const { return current; }
  bool IsStraight() const { return straight; }

private:
  float a2 = 0.f;
  float a1 = 0.f;
  float a0 = 0.f;
  TPoint<float> current;
  TPoint<float> start;
  TPoint<float> end;
  float duration = 0.f;
  bool straight = false;
};

} // namespace KW

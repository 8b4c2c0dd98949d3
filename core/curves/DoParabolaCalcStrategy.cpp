// The parabola path strategy.
#include "core/curves/DoParabolaCalcStrategy.h"

#include "core/animation/Interpolate.h"

namespace KW {

// Solves the curve's coefficients once in SetPoints; Calc then blends x by the elapsed share and
// derives y from it, so SetPoints has to run first.
void DoParabolaCalcStrategy::SetPoints(const TPoint<float>& startPoint, const TPoint<float>& endPoint,
                                       const TPoint<float>& through) {
  start = startPoint;
  end = endPoint;
  straight = through.x == start.x || end.x == start.x || through.x == end.x;
  if (straight) {
    a2 = a1 = a0 = 0.f;
    return;
  }
  const float m = (through.y - start.y) / (through.x - start.x);
  // For start (0,0), end (10,0) and through (5,5), m is 1, a2 is 10 / 10 / -5 = -0.2, a1 is 2 and
  // a0 is 0, so x = 5 gives y = 5.
  a2 = (m * (end.x - start.x) - (end.y - start.y)) / (end.x - start.x) / (through.x - end.x);
  a1 = m - a2 * (start.x + through.x);
  a0 = start.y - (a1 + a2 * start.x) * start.x;
}

void DoParabolaCalcStrategy::Calc(TPoint<float>& value, const float& t) {
  const float s = Progress(t, duration);
  const float x = (1.f - s) * start.x + s * end.x;
  const float y = straight ? (1.f - s) * start.y + s * end.y : x * (x * a2) + x * a1 + a0;
  current = TPoint<float>(x, y);
  value = current;
}

} // namespace KW

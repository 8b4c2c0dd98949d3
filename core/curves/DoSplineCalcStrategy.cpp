// The Catmull-Rom spline path strategy.
#include "core/curves/DoSplineCalcStrategy.h"

#include <algorithm>

namespace KW {

// Maps elapsed time to one of several equal segments and evaluates that segment's cubic at the
// fraction travelled. The coefficients are cached per segment; SetDuration sets the segment to -1
// so they are computed afresh.
void DoSplineCalcStrategy::SetDuration(float ms) {
  duration = ms;
  segmentTime = points.size() >= 2 ? duration / static_cast<float>(points.size() - 1) : 0.f;
  segment = -1;
}

void DoSplineCalcStrategy::Coefficients(int i) {
  const int last = static_cast<int>(points.size()) - 1;
  // At either end of the path the end point itself serves as the absent neighbour.
  const TPoint<float>& p0 = points[std::max(i - 1, 0)];
  const TPoint<float>& p1 = points[i];
  const TPoint<float>& p2 = points[std::min(i + 1, last)];
  const TPoint<float>& p3 = points[std::min(i + 2, last)];
  A = p0 * -1.f + p1 * 3.f - p2 * 3.f + p3;
  B = p0 * 2.f - p1 * 5.f + p2 * 4.f - p3;
  C = p2 - p0;
  D = p1 * 2.f;
  segment = i;
}

void DoSplineCalcStrategy::Calc(TPoint<float>& value, const float& t) {
  if (points.empty()) {
    value = current;
    return;
  }
  // One point, or a zero duration: there is no segment to travel.
  if (points.size() == 1 || segmentTime <= 0.f) {
    current = t > 0.f ? points.back() : points.front();
    value = current;
    return;
  }
  const int last = static_cast<int>(points.size()) - 1;
  int i = 0;
  if (t > duration) i = static_cast<int>(duration / segmentTime);
  else if (t > 0.f) i = static_cast<int>(t / segmentTime);
  i = std::clamp(i, 0, last);
  if (i != segment) Coefficients(i);
  // With 5 points over 1000 ms a segment lasts 250 ms: t = 600 gives i = 2 and u = 0.4. At t =
  // 1000, i is 4 and u is 0, which yields the last point.
  const float u = (t - static_cast<float>(i) * segmentTime) / segmentTime;
  const float u2 = u * u;
  const float u3 = u2 * u;
  current = (A * u3 + B * u2 + C * u + D) * 0.5f;
  value = current;
}

} // namespace KW

// The circle path strategy.
#include "core/curves/DoCircleCalcStrategy.h"

#include "core/animation/Interpolate.h"

#include <cmath>

namespace KW {

// Blends the angle by elapsed time and writes that point, then steps the centre and radius, so the
// first call uses both exactly as set.
void DoCircleCalcStrategy::Calc(TPoint<float>& value, const float& t) {
  const float s = Progress(t, duration);
  const float angle = (1.f - s) * startAngle + s * endAngle;
  current = TPoint<float>(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  value = current;
  centre = centre + centreStep;
  radius += radiusStep;
}

} // namespace KW

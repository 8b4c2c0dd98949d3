// The spark spiral of a new artefact.
#include "game/app/trophies/DoSpiralStrategy.h"

#include <algorithm>
#include <cmath>

void DoSpiralStrategy::Calc(KW::TPoint<float>& p, const float& t) {
  const float s = duration > 0.f ? std::min(t / duration, 1.f) : 1.f;
  float r = maxRadius * s;
  if (r > maxRadius / 2.f) r = maxRadius - r; // half the radius at the middle, back to 0 at the end
  const float a = s * turns * 6.2831855f;
  p.x = centreX + r * std::sin(a);
  p.y = centreY + r * std::cos(a);
}

// A flight along an arc (a spiral with non-zero steps) from one angle to another around a centre.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/object/TPoint.h"

namespace KW {

class DoCircleCalcStrategy : public DoBaseStrategy<TPoint<float>, float> {
public:
  void SetCentre(const TPoint<float>& c, const TPoint<float>& step = {}) {
    centre = c;
    centreStep = step;
  }
  void SetRadius(float r, float step = 0.f) {
    radius = r;
    radiusStep = step;
  }
  // Radians; y grows downwards, so a growing angle turns clockwise on screen.
  void SetAngles(float from, float to) {
    startAngle = from;
    endAngle = to;
  }
  void SetDuration(float ms) { duration = ms; }
  // The steps are applied once per Calc, so they depend on the number of frames.
  void Calc(TPoint<float>& value, const float& t) override;

  const TPoint<float>& GetCurrent() const { return current; }

private:
  TPoint<float> centre;
  TPoint<float> centreStep;
  float radius = 0.f;
  float radiusStep = 0.f;
  TPoint<float> current;
  float startAngle = 0.f;
  float endAngle = 0.f;
  float duration = 0.f;
};

} // namespace KW

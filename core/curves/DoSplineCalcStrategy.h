// A flight through control points along a Catmull-Rom spline, one segment per pair of points in equal time.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/object/TPoint.h"

#include <vector>

namespace KW {

class DoSplineCalcStrategy : public DoBaseStrategy<TPoint<float>, float> {
public:
  void AddPoint(const TPoint<float>& p) { points.push_back(p); }
  void SetPoints(const std::vector<TPoint<float>>& p) {
    points = p;
    segment = -1;
  }
  const std::vector<TPoint<float>>& GetPoints() const { return points; }
  // Set after the points: each segment lasts duration / (points - 1).
  void SetDuration(float ms);
  // Without points nothing is computed; a single point is where the flight stays.
  void Calc(TPoint<float>& value, const float& t) override;

  const TPoint<float>& GetCurrent() const { return current; }
  float GetSegmentTime() const { return segmentTime; }

private:
  void Coefficients(int i);

  TPoint<float> A, B, C, D;
  std::vector<TPoint<float>> points;
  float duration = 0.f;
  float segmentTime = 0.f;
  int segment = -1;
  TPoint<float> current;
};

} // namespace KW

// The spark spiral of a new artefact: out to half the radius and back to the centre, turning as it goes.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/object/TPoint.h"

class DoSpiralStrategy : public KW::DoBaseStrategy<KW::TPoint<float>, float> {
public:
  DoSpiralStrategy(float maxRadius, float turns, float centreX, float centreY, float duration)
      : maxRadius(maxRadius), turns(turns), centreX(centreX), centreY(centreY), duration(duration) {}
  void Calc(KW::TPoint<float>& p, const float& t) override;

  float maxRadius;
  float turns;
  float centreX;
  float centreY;
  float duration; // ms
};

// A timed motion that drives the position, opacity, rotation and scale of animations by strategies.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/animation/IAnimation.h"
#include "core/object/CRefCount.h"
#include "core/object/TEventList.h"

namespace KW {

class ICurve;
using CCurveFinishDelegate = IDelegate1<void, THolder<ICurve>>;
using CCurveFinishEvent = TEventList<CCurveFinishDelegate>;

class ICurve : public CRefCount {
public:
  using PointStrategy = THolder<DoBaseStrategy<TPoint<float>, float>>;
  using ValueStrategy = THolder<DoBaseStrategy<float, float>>;

  // Empty handles are ignored.
  virtual void AddAnimation(const CAnimationHandle& animation) = 0;
  virtual void SetPositionStrategy(const PointStrategy& strategy) = 0;
  virtual void SetOpacityStrategy(const ValueStrategy& strategy) = 0;
  virtual void SetRotationStrategy(const ValueStrategy& strategy) = 0;
  virtual void SetScaleStrategy(const PointStrategy& strategy) = 0;
  // With clear, Clear is called on every driven animation first.
  virtual void RemoveAnimations(bool clear) = 0;
  virtual void ClearStrategies() = 0;
  virtual bool IsRunning() = 0;
  virtual const float& GetDuration() = 0;
  virtual const float& GetTime() = 0;
  virtual void ResetTime() = 0;
  virtual void SetDuration(const float& ms) = 0;
  virtual void SetRunning(bool running) = 0;
  // Advances by dt ms and applies what changed; the update after the time reached the duration stops the
  // curve and fires OnFinish. Always true.
  virtual bool Update(const float& dt) = 0;
  virtual void FireFinished() = 0;
  virtual CCurveFinishEvent& GetOnFinish() = 0;
};

} // namespace KW

// The curve: evaluates its strategies over its duration and writes the changed values into its animations.
#pragma once

#include "core/animation/CTransform.h"
#include "core/curves/ICurve.h"

#include <vector>

namespace KW {

class CCurve : public ICurve {
public:
  // A new curve, already held once.
  static THolder<ICurve> Create();

  CCurve() = default;
  ~CCurve() override;

  void AddAnimation(const CAnimationHandle& animation) override;
  void SetPositionStrategy(const PointStrategy& strategy) override { position = strategy; }
  void SetOpacityStrategy(const ValueStrategy& strategy) override { opacity = strategy; }
  void SetRotationStrategy(const ValueStrategy& strategy) override { rotation = strategy; }
  void SetScaleStrategy(const PointStrategy& strategy) override { scale = strategy; }
  void RemoveAnimations(bool clear) override;
  void ClearStrategies() override;
  bool IsRunning() override { return running; }
  const float& GetDuration() override { return duration; }
  const float& GetTime() override { return time; }
  void ResetTime() override { time = 0.f; }
  void SetDuration(const float& ms) override { duration = ms; }
  void SetRunning(bool value) override { running = value; }
  bool Update(const float& dt) override;
  void FireFinished() override;
  CCurveFinishEvent& GetOnFinish() override { return onFinish; }

  // The last computed values and what changed in the last update.
  const CTransform& GetValues() const { return values; }
  int GetAnimationCount() const { return static_cast<int>(animations.size()); }

protected:
  // Computes the strategies at the current time; true when anything changed.
  virtual bool Evaluate();
  // Writes the changed values into every driven animation.
  virtual void Apply();

  std::vector<CAnimationHandle> animations;
  PointStrategy position;
  PointStrategy scale;
  ValueStrategy opacity;
  ValueStrategy rotation;
  bool running = false;
  float duration = 0.f;
  float time = 0.f;
  CTransform values;
  CCurveFinishEvent onFinish;
};

// A new curve on every call.
THolder<ICurve> CreateCurve();

} // namespace KW

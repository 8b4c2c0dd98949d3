// A HUD bar: a value from 0 to 1 shown as a frame of the bar's animation, easing towards each new value while a
// light overlay blinks once.
#pragma once

#include "core/animation/IAnimation.h"

#include <string>

class CProgressBar {
public:
  CProgressBar() = default;
  virtual ~CProgressBar() = default;
  CProgressBar(const CProgressBar&) = delete;
  CProgressBar& operator=(const CProgressBar&) = delete;

  // A value above 1 is taken as 1; the current target changes nothing.
  virtual void SetValue(float value);
  virtual void Update(float dt);
  // The bar is the animation substituted into the parent's element; its "_light_bar" the light, when it has one.
  virtual void Load(const KW::CAnimationHandle& parent, const std::string& element);

  float GetShown() const { return shown; }
  float GetTarget() const { return target; }
  // The bar shows its target.
  bool IsAtRest() const { return shown == target; }
  float GetLightLevel() const { return lightLevel; }
  int GetLightDirection() const { return lightDirection; }
  bool IsRising() const { return rising; }
  void SetRates(float up, float down) {
    rateUp = up;
    rateDown = down;
  }

protected:
  // Takes the new target and restarts the light; false when the target is the current one.
  bool TakeTarget(float value);
  void StepLight(float dt);
  // Moves the shown value towards the target at the speed; true when it moved.
  bool StepShown(float dt, float speed);
  // The bar's frame for the shown value.
  float Frame() const { return shown * length; }
  bool LoadBar(const KW::CAnimationHandle& parent, const std::string& element);

  KW::CAnimationHandle bar;
  KW::CAnimationHandle light;
  float shown = 0.f;
  float target = 0.f;
  float length = 0.f;
  bool rising = true;
  float rateUp = 1.f;
  float rateDown = 1.f;
  int lightDirection = 0;
  float lightLevel = 0.f;
};

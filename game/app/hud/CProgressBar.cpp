// The HUD bar's easing and its light.
#include "game/app/hud/CProgressBar.h"

#include "engine/gui/LayoutElements.h"

#include <algorithm>
#include <cmath>

// Keeps the target apart from the shown value: SetValue stores the target through TakeTarget, and
// Update closes the gap a little per call. A new target also turns a falling or resting light
// upward from its present level. Update steps the light even while the bar rests, but changes the
// animations' frames only after StepShown has moved the value. Load has to come first for anything
// to be drawn, because it finds both animations and the length that Frame multiplies by.
bool CProgressBar::TakeTarget(float value) {
  if (value == target) return false;
  target = value;
  rising = shown < value;
  if (lightDirection <= 0) lightDirection = 1;
  return true;
}

void CProgressBar::SetValue(float value) { TakeTarget(std::min(value, 1.f)); }

void CProgressBar::StepLight(float dt) {
  // With dt in milliseconds the light takes one second from 0 to 1 and one second back, then rests
  // at direction 0.
  if (lightDirection > 0) {
    lightLevel += dt * 0.001f;
    if (lightLevel >= 1.f) {
      lightLevel = 1.f;
      lightDirection = -1;
    }
  } else if (lightDirection < 0) {
    lightLevel -= dt * 0.001f;
    if (lightLevel <= 0.f) {
      lightLevel = 0.f;
      lightDirection = 0;
    }
  }
}

bool CProgressBar::StepShown(float dt, float speed) {
  // A gap of 0.5 makes Update pass speed 52, so 100 ms give 0.1 * 52 / 100 = 0.052.
  const float step = dt / 1000.f * speed / 100.f;
  if (target > shown && rising) {
    shown = std::min(shown + step * rateUp, target);
    return true;
  }
  if (target < shown && !rising) {
    shown = std::max(shown - step * rateDown, target);
    return true;
  }
  return false;
}

void CProgressBar::Update(float dt) {
  StepLight(dt);
  if (light) light->SetOpacity(lightLevel);
  // The gap closes at (gap + 0.02) per second: quick for big jumps, slow near the end, exact at the target.
  if (!StepShown(dt, std::fabs(target - shown) * 100.f + 2.f)) return;
  if (bar) bar->ShowFrame(Frame());
  if (light) light->ShowFrame(Frame());
}

bool CProgressBar::LoadBar(const KW::CAnimationHandle& parent, const std::string& element) {
  bar = KW::HGENS::FindElement(parent, element);
  length = bar ? bar->GetEnd() : 0.f;
  return static_cast<bool>(bar);
}

void CProgressBar::Load(const KW::CAnimationHandle& parent, const std::string& element) {
  LoadBar(parent, element);
  light = KW::HGENS::FindElement(bar, "_light_bar");
  if (light) {
    light->ShowFrame(0.f);
    light->SetDrawablesVisible(true);
  }
  if (bar) bar->ShowFrame(0.f);
}

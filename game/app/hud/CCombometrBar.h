// The combo meter of the HUD: the bar with three light layers and three colour layers that follow its frame.
#pragma once

#include "game/app/hud/CProgressBar.h"

class CCombometrBar : public CProgressBar {
public:
  // No upper clamp: the callers pass at most 1. The speed is fixed here, by the gap at the time of the change.
  void SetValue(float value) override;
  void Update(float dt) override;
  void Load(const KW::CAnimationHandle& parent, const std::string& element) override;

private:
  enum : int { kLayerCount = 6, kLightCount = 3 };

  float speed = 0.f;
  // "_light_blue", "_light_silver", "_light_gold", then "_blue", "_silver", "_gold".
  KW::CAnimationHandle layers[kLayerCount];
};

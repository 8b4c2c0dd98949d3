// The combo meter's layers.
#include "game/app/hud/CCombometrBar.h"

#include "engine/gui/LayoutElements.h"

#include <cmath>

namespace {

// The order matters: Update applies the light level to the first kLightCount entries.
const char* const kLayerNames[] = {"_light_blue", "_light_silver", "_light_gold", "_blue", "_silver", "_gold"};

} // namespace

void CCombometrBar::SetValue(float value) {
  // A wider gap moves faster: from 0.25 to 0.75 the speed is 52. The 2 keeps it above zero for
  // tiny gaps.
  if (TakeTarget(value)) speed = std::fabs(value - shown) * 100.f + 2.f;
}

void CCombometrBar::Update(float dt) {
  // Stepped before the early return, so the light goes on changing while the shown value rests.
  StepLight(dt);
  for (int i = 0; i < kLightCount; ++i)
    if (layers[i]) layers[i]->SetOpacity(lightLevel);
  if (!StepShown(dt, speed)) return;
  if (bar) bar->ShowFrame(Frame());
  for (const KW::CAnimationHandle& layer : layers)
    if (layer) layer->ShowFrame(Frame());
}

void CCombometrBar::Load(const KW::CAnimationHandle& parent, const std::string& element) {
  LoadBar(parent, element);
  // The layers are searched inside bar, so LoadBar has to come first.
  for (int i = 0; i < kLayerCount; ++i) layers[i] = KW::HGENS::FindElement(bar, kLayerNames[i]);
  if (bar) bar->ShowFrame(0.f);
  for (const KW::CAnimationHandle& layer : layers)
    if (layer) layer->ShowFrame(0.f);
}

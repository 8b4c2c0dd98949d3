// The effect that does nothing: the frame begins on the screen with the global transform.
#pragma once

#include "engine/screens/IGfxEffect.h"
#include "engine/screens/ScreenTransform.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

class CNoneEffect : public IGfxEffect {
public:
  CNoneEffect();
  void BeginRender() override;
  void RenderOverlay() override {}
  // Never: it stays until something replaces it.
  bool IsFinished() override { return false; }
  void Update(float*) override {}

  // Begins the screen's scene with the global transform; also what the renderer does without an effect.
  static void BeginScreenScene(HGE* hge, const SScreenTransform& transform);

private:
  SScreenTransform* transform;
};

} // namespace KW::HGENS

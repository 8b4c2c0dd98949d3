// The cross-fade: a snapshot of the outgoing screen drawn over the incoming one, its alpha falling to zero.
#pragma once

#include "core/drawables/IScene.h"
#include "core/object/TDelegate.h"
#include "engine/screens/IGfxEffect.h"
#include "platform/hgeSprite.h"

#include <memory>

namespace KW::HGENS {

class CSmoothShow : public IGfxEffect {
public:
  CSmoothShow();
  ~CSmoothShow() override;

  // Photographs the scene into a render target of the screen's size and fades it out over `duration` ms.
  void Start(THolder<IScene> scene, float duration);
  // Ends the fade at the next renderer update (the restore event lands here).
  void Finish() { remaining = 0.f; }

  void BeginRender() override;
  void RenderOverlay() override;
  bool IsFinished() override { return !(remaining > 0.f); }
  void Update(float* dt) override;

private:
  void ApplyAlpha();

  HTARGET target = 0;
  float duration = 0.f;
  float remaining = 0.f;
  std::unique_ptr<hgeSprite> snapshot;
  THolder<IDelegate0<void>> restoreDelegate;
};

} // namespace KW::HGENS

// Draws one picture per frame for the screen manager: the effect's start, the screen, the overlay, the cursor.
#pragma once

#include "core/THolder.h"
#include "engine/IGfxEffect.h"
#include "engine/ScreenTransform.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

class CCustomCursor;

class CScreenRenderer {
public:
  CScreenRenderer();
  ~CScreenRenderer();
  CScreenRenderer(const CScreenRenderer&) = delete;
  CScreenRenderer& operator=(const CScreenRenderer&) = delete;

  // An empty holder removes the effect.
  void SetEffect(THolder<IGfxEffect> effect);
  const THolder<IGfxEffect>& GetEffect() const { return effect; }
  // The cursor follows the mouse; the effect advances and is dropped once it has finished.
  void Update(float* dt);
  void BeginRender();
  void RenderOverlay();
  void RenderCursor();
  void EndRender();

private:
  hgeHandle hge;
  SScreenTransform* transform;
  THolder<IGfxEffect> effect;
  THolder<CCustomCursor> cursor;
};

} // namespace KW::HGENS

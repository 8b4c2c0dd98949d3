// Draws one picture per frame for the screen manager: the effect's start, the screen, the overlay, the cursor.
#pragma once

#include "core/object/THolder.h"
#include "engine/screens/IGfxEffect.h"
#include "engine/screens/ScreenTransform.h"

namespace KW::HGENS {

class CCustomCursor;

// The engine is taken for each call, never kept: the manager that holds the renderer lives until process
// exit, after the engine is gone.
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
  // Lets go of the effect and the custom cursor while the engine still runs.
  void Shutdown();

private:
  SScreenTransform* transform;
  THolder<IGfxEffect> effect;
  THolder<CCustomCursor> cursor;
};

} // namespace KW::HGENS

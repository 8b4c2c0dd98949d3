// The screen renderer.
#include "engine/screens/CScreenRenderer.h"

#include "engine/screens/CCustomCursor.h"
#include "engine/screens/CNoneEffect.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

// Passes each stage of a frame to the current effect and the custom cursor, and begins the scene
// with the global transform when no effect is set. BeginRender and EndRender enclose the drawing
// of the screen, overlay and cursor.
CScreenRenderer::CScreenRenderer() : transform(&GetScreenTransform()), cursor(CCustomCursor::GetInstance()) {}

CScreenRenderer::~CScreenRenderer() { Shutdown(); }

void CScreenRenderer::Shutdown() {
  effect.Reset();
  if (cursor) cursor->Reset();
}

void CScreenRenderer::SetEffect(THolder<IGfxEffect> next) { effect = next; }

void CScreenRenderer::Update(float* dt) {
  if (cursor) cursor->Update(*dt);
  if (!effect) return;
  // Held for the call: an effect's update may end in a listener that replaces it.
  THolder<IGfxEffect> current = effect;
  current->Update(dt);
  // The comparison protects a replacement: if the update's listener has set another effect, the
  // finished one must not take the new one down with it.
  if (current->IsFinished() && effect == current) effect.Reset();
}

void CScreenRenderer::BeginRender() {
  if (effect) {
    THolder<IGfxEffect> current = effect;
    current->BeginRender();
  } else {
    hgeHandle hge;
    CNoneEffect::BeginScreenScene(hge.get(), *transform);
  }
}

void CScreenRenderer::RenderOverlay() {
  if (!effect) return;
  THolder<IGfxEffect> current = effect;
  current->RenderOverlay();
}

void CScreenRenderer::RenderCursor() {
  if (cursor) cursor->Render();
}

void CScreenRenderer::EndRender() {
  hgeHandle hge;
  if (hge) hge->Gfx_EndScene();
}

} // namespace KW::HGENS

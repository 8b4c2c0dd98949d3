// The effect that does nothing, and the plain beginning of a frame.
#include "engine/screens/CNoneEffect.h"

namespace KW::HGENS {

SScreenTransform& GetScreenTransform() {
  static SScreenTransform transform;
  return transform;
}

CNoneEffect::CNoneEffect() : transform(&GetScreenTransform()) {}

void CNoneEffect::BeginRender() {
  hgeHandle hge;
  BeginScreenScene(hge.get(), *transform);
}

void CNoneEffect::BeginScreenScene(HGE* hge, const SScreenTransform& t) {
  if (!hge) return;
  hge->Gfx_BeginScene(0);
  hge->Gfx_SetTransform(t.x, t.y, t.dx, t.dy, t.rotation, t.hscale, t.vscale);
}

} // namespace KW::HGENS

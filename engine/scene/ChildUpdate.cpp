// Steps that the engine's animation children share.
#include "engine/scene/ChildUpdate.h"

#include "platform/hgeHandle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace KW::HGENS {

// Adds a modifier's offsets to a world transform and turns float coordinates into whole pixels.
// The modifier's clock is the engine's frame time, not the owner's, and stands still without an
// engine.
void ApplyParamModifier(IParamModifier* modifier, CTransform& world, bool rotation) {
  if (!modifier) return;
  hgeHandle hge;
  modifier->Update(hge ? hge->Timer_GetDelta() : 0.f);
  const float x = world.x + modifier->GetValue(PARAM_OFFSET_X);
  const float y = world.y + modifier->GetValue(PARAM_OFFSET_Y);
  if (x != world.x || y != world.y) {
    world.x = x;
    world.y = y;
    world.dirty |= CTransform::DirtyPosition;
  }
  if (!rotation) return;
  const float r = world.rotation + modifier->GetValue(PARAM_ROTATION);
  if (r != world.rotation) {
    world.rotation = r;
    world.dirty |= CTransform::DirtyRotation;
  }
}

int TruncPixel(float v) {
  // Casting an undefined or oversized float to int has no defined result, so such values become 0
  // or are held to 1e9 either way.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e9f, 1e9f));
}

CRect RoundBox(const hgeRect& box) {
  CRect r{RoundEdge(box.x1), RoundEdge(box.y1), RoundEdge(box.x2), RoundEdge(box.y2)};
  // Edges can arrive reversed, for instance from a mirrored picture; 10.5 rounds to 11 and -2.7 to
  // -2.
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

} // namespace KW::HGENS

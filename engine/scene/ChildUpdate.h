// Steps that the engine's animation children share: their own tracks on the owner's clock, the modifier's
// wobble, and rounding float bounds to whole pixels.
#pragma once

#include "core/animation/CTransform.h"
#include "core/animation/IAnimation.h"
#include "core/animation/IObjectAnimation.h"
#include "core/animation/IPropertiesTransform.h"
#include "core/drawables/IParamModifier.h"
#include "core/object/CRect.h"
#include "platform/hgeRect.h"

namespace KW::HGENS {

// For children without the drawable base: while enabled the tracks are evaluated at the owner's time, while
// disabled their change flags are cleared; the world transform is rebuilt from the tracks under the owner's; the
// child disables itself when the owner has finished and enables itself when the owner runs again.
template <class... Tracks>
void UpdateChildTracks(IObjectAnimation& self, IAnimation* owner, CTransform& world,
                       const IPropertiesTransform& properties, Tracks&... tracks) {
  const bool enabled = self.IsEnabled();
  const float t = owner ? owner->GetTime() : 0.f;
  if (enabled) (tracks.Update(t), ...);
  else (tracks.ClearChanged(), ...);
  CTransform::FromProperties(world, properties);
  if (owner) CTransform::Compose(world, owner->GetWorldTransform());
  if (!owner) return;
  const bool finished = owner->IsFinished();
  if (enabled && finished) self.SetEnabled(false);
  else if (!enabled && !finished) self.SetEnabled(true);
}

// Advances the modifier by the engine's frame time and adds its offsets (and, with `rotation`, its rotation) to
// the world transform, marking what changed. Nothing without a modifier.
void ApplyParamModifier(IParamModifier* modifier, CTransform& world, bool rotation);

// A coordinate truncated towards zero to a whole pixel; far-off or undefined values are held in range.
int TruncPixel(float v);
// A box edge to a whole pixel: + 0.5, truncated towards zero.
inline int RoundEdge(float v) { return TruncPixel(v + 0.5f); }
// A float box to whole pixels, with left <= right and top <= bottom.
CRect RoundBox(const hgeRect& box);

} // namespace KW::HGENS

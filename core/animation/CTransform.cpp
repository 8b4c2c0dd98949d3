// Composition of a local transform with its parent's world transform, and the way back.
#include "core/animation/CTransform.h"

#include "core/animation/IPropertiesTransform.h"

#include <cmath>

namespace KW {

namespace {

// Fills a transform from an object's tracks, places it under a parent's world transform, and
// converts world values back to local ones. Compose works on offset, then scale, then rotation,
// and Decompose undoes the position steps in reverse. Both overwrite their first argument, so
// running Compose twice would apply the parent twice.
float DampedScale(float k, float parentScale) { return k * (parentScale - 1.f) + 1.f; }

// A missing track leaves both value and bit alone; a present one is copied even when unchanged,
// and only the bit depends on the change.
template <class Track, class Write> void CopyTrack(const Track* track, CTransform& t, std::uint8_t bit, Write write) {
  if (!track) return;
  write(track->Value());
  if (track->IsChanged()) t.dirty |= bit;
}

} // namespace

void CTransform::FromProperties(CTransform& t, const IPropertiesTransform& p) {
  // Cleared first, so the bits afterwards describe this evaluation alone.
  t.dirty = 0;
  CopyTrack(p.GetOffsetTrack(), t, DirtyPosition, [&](const TPoint<float>& v) {
    t.x = v.x;
    t.y = v.y;
  });
  CopyTrack(p.GetLayerTrack(), t, DirtyLayer, [&](int v) { t.layer = v; });
  CopyTrack(p.GetOpaqueTrack(), t, DirtyOpacity, [&](float v) { t.opacity = v; });
  CopyTrack(p.GetRotateTrack(), t, DirtyRotation, [&](float v) { t.rotation = v; });
  CopyTrack(p.GetScaleTrack(), t, DirtyScale, [&](const TPoint<float>& v) {
    t.scaleX = v.x;
    t.scaleY = v.y;
  });
}

void CTransform::Compose(CTransform& t, const CTransform& p) {
  if (t.inheritPosition) {
    t.x += p.x;
    t.y += p.y;
  }
  t.opacity *= p.opacity;
  t.layer += p.layer;
  if (t.inheritScale) {
    t.scaleX *= DampedScale(t.scaleInheritance, p.scaleX);
    t.scaleY *= DampedScale(t.scaleInheritance, p.scaleY);
    if (t.inheritPosition) {
      // The offset takes the parent's full scale, not the damped one: parent x 100 with scale 2
      // and local x 10 gives 110, then 120.
      t.x = p.x + (t.x - p.x) * p.scaleX;
      t.y = p.y + (t.y - p.y) * p.scaleY;
    }
  }
  if (t.inheritRotation) {
    t.rotation += p.rotation;
    if (t.inheritPosition) {
      const float c = std::cos(p.rotation);
      const float s = std::sin(p.rotation);
      const float dx = t.x - p.x;
      const float dy = t.y - p.y;
      t.x = p.x + c * dx - s * dy;
      t.y = p.y + s * dx + c * dy;
    }
  }
  // A moved parent marks the child as changed even if its own tracks stood still.
  t.dirty |= p.dirty;
}

void CTransform::Decompose(CTransform& t, const CTransform& p) {
  if (p.opacity != 0.f) t.opacity /= p.opacity;
  t.layer -= p.layer;
  if (t.inheritScale) {
    // A parent scale of 0 has no inverse: the value is left as it was rather than becoming infinite.
    const float sx = DampedScale(t.scaleInheritance, p.scaleX);
    const float sy = DampedScale(t.scaleInheritance, p.scaleY);
    if (sx != 0.f) t.scaleX /= sx;
    if (sy != 0.f) t.scaleY /= sy;
  }
  if (t.inheritRotation) t.rotation -= p.rotation;
  if (t.inheritPosition) {
    float dx = t.x - p.x;
    float dy = t.y - p.y;
    if (t.inheritRotation) {
      // Turns by the opposite angle, before the scale is divided out.
      const float c = std::cos(p.rotation);
      const float s = std::sin(p.rotation);
      const float rx = c * dx + s * dy;
      const float ry = -s * dx + c * dy;
      dx = rx;
      dy = ry;
    }
    if (t.inheritScale) {
      if (p.scaleX != 0.f) dx /= p.scaleX;
      if (p.scaleY != 0.f) dy /= p.scaleY;
    }
    t.x = dx;
    t.y = dy;
  }
  t.dirty |= p.dirty;
}

} // namespace KW

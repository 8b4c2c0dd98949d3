// The curve's clock, evaluation with whole-pixel positions, and application to its animations.
#include "core/curves/CCurve.h"

#include <cmath>

namespace KW {

namespace {

// Positions snap to whole pixels: (v + 0.5) truncated toward zero. A NaN from a strategy keeps the old value.
float SnapToPixel(float v, float old) {
  const float snapped = std::trunc(v + 0.5f);
  return std::isnan(snapped) ? old : snapped;
}

bool Store(float& field, float value, std::uint8_t& dirty, std::uint8_t bit) {
  if (field == value || std::isnan(value)) return false;
  field = value;
  dirty |= bit;
  return true;
}

} // namespace

THolder<ICurve> CCurve::Create() { return THolder<ICurve>(new CCurve()); }
THolder<ICurve> CreateCurve() { return CCurve::Create(); }

CCurve::~CCurve() { onFinish.Clear(); }

void CCurve::AddAnimation(const CAnimationHandle& animation) {
  if (animation) animations.push_back(animation);
}

void CCurve::RemoveAnimations(bool clear) {
  std::vector<CAnimationHandle> old;
  old.swap(animations);
  if (clear)
    for (auto& a : old) a->Clear();
}

void CCurve::ClearStrategies() {
  position.Reset();
  scale.Reset();
  opacity.Reset();
  rotation.Reset();
}

void CCurve::FireFinished() { FireEvent(onFinish, THolder<ICurve>(this)); }

bool CCurve::Update(const float& dt) {
  if (!running) return true;
  const THolder<ICurve> keep(this); // a finish handler may drop the curve's last outside holder
  if (time >= duration) {
    running = false;
    FireFinished();
    return true;
  }
  time += dt;
  if (time > duration) time = duration;
  if (!animations.empty() && Evaluate()) Apply();
  return true;
}

bool CCurve::Evaluate() {
  values.dirty = 0;
  if (position) {
    TPoint<float> p(values.x, values.y);
    position->Calc(p, time);
    Store(values.x, SnapToPixel(p.x, values.x), values.dirty, CTransform::DirtyPosition);
    Store(values.y, SnapToPixel(p.y, values.y), values.dirty, CTransform::DirtyPosition);
  }
  if (opacity) {
    float v = values.opacity;
    opacity->Calc(v, time);
    Store(values.opacity, v, values.dirty, CTransform::DirtyOpacity);
  }
  if (rotation) {
    float v = values.rotation;
    rotation->Calc(v, time);
    Store(values.rotation, v, values.dirty, CTransform::DirtyRotation);
  }
  if (scale) {
    TPoint<float> s(values.scaleX, values.scaleY);
    scale->Calc(s, time);
    Store(values.scaleX, s.x, values.dirty, CTransform::DirtyScale);
    Store(values.scaleY, s.y, values.dirty, CTransform::DirtyScale);
  }
  return values.dirty != 0;
}

void CCurve::Apply() {
  // By index on held copies: an animation's setters reach no callback today, but the list stays safe.
  for (std::size_t i = 0; i < animations.size(); ++i) {
    const CAnimationHandle a = animations[i];
    if (values.dirty & CTransform::DirtyPosition) a->SetPosition(values.Position());
    if (values.dirty & CTransform::DirtyOpacity) a->SetOpacity(values.opacity);
    if (values.dirty & CTransform::DirtyRotation) a->SetRotation(values.rotation);
    if (values.dirty & CTransform::DirtyScale) {
      a->SetScaleX(values.scaleX);
      a->SetScaleY(values.scaleY);
    }
  }
}

} // namespace KW

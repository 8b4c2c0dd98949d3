// The sprite drawable.
#include "engine/scene/CSpriteObject.h"

#include "engine/resources/CResource.h"
#include "engine/scene/CParamModifier.h"
#include "engine/scene/ChildUpdate.h"

#include <algorithm>
#include <cmath>

namespace KW::HGENS {

// Carries a sprite's track values over to an engine sprite and draws it. The base update evaluates
// the tracks and the world transform; a changed resource id then brings in a new picture, and
// otherwise only the values that changed are applied again. The modifier comes last, and the
// position it leaves is stored for both Render and GetBoundingRect, so an Update must precede
// them.
DWORD BlendColor(int blend, const hgeColor& color, float opacity) {
  // Opacity 0.5 gives 127.5, stored as alpha 127; an infinite or undefined opacity gives 0. The
  // colour's own alpha is dropped below.
  const float a = std::isfinite(opacity) ? std::clamp(255.f * opacity, 0.f, 255.f) : 0.f;
  const DWORD rgb = blend == 0 ? 0x00FFFFFFu : (color.GetHWColor() & 0x00FFFFFFu);
  return (static_cast<DWORD>(a) << 24) | rgb;
}

int BlendMode(int blend) {
  switch (blend) {
  case 0:
  case 2:
    return BLEND_COLORMUL | BLEND_ALPHABLEND;
  case 1:
    return BLEND_COLORADD | BLEND_ALPHABLEND;
  default:
    return -1;
  }
}

bool CSpriteObject::QueryInterface(const int& id, void** out) {
  if (id != IID_ISprite) return CDrawableAbstract::QueryInterface(id, out);
  *out = static_cast<ISprite*>(this);
  CRefCount::AddRef();
  return true;
}

void CSpriteObject::SetObjectData(const THolder<IObjectData>& newData) {
  CDrawableAbstract::SetObjectData(newData);
  // Reads data after the base call, which has to take in the new data first.
  modifier = data ? CreateParamModifierFor(data->GetParamModifierData()) : THolder<IParamModifier>();
}

bool CSpriteObject::Update(const float& dt) {
  CDrawableAbstract::Update(dt);
  if (idResource.IsChanged()) {
    THolder<IImage> image;
    if (THolder<CResource> resource = CResource::GetInstance()) image = resource->GetSprite(idResource.Value());
    picture = image ? image->GetSprite() : THolder<CHGESprite>();
    // A new picture needs colour and hot spot even if their tracks did not change. A failed load
    // leaves it empty, and later updates skip both.
    if (picture) {
      ApplyColor();
      ApplyHotspot();
    }
  } else if (picture) {
    if ((world.dirty & CTransform::DirtyOpacity) || color.IsChanged() || blend.IsChanged()) ApplyColor();
    if (hotspot.IsChanged()) ApplyHotspot();
  }
  ApplyParamModifier(modifier.Get(), world, true);
  // Copied after the modifier, so the drawn position includes its offset.
  drawX = world.x;
  drawY = world.y;
  return true;
}

void CSpriteObject::ApplyColor() {
  const int b = blend.Value();
  const int mode = BlendMode(b);
  if (mode >= 0) picture->SetBlendMode(mode);
  picture->SetColor(BlendColor(b, color.Value(), world.opacity));
}

void CSpriteObject::ApplyHotspot() {
  const TPoint<float>& h = hotspot.Value();
  // The track counts in ten-thousandths of the picture's size: 5000 on a width of 64 puts the hot
  // spot at 32.
  picture->SetHotSpot(h.x * picture->GetWidth() / 10000.f, h.y * picture->GetHeight() / 10000.f);
}

void CSpriteObject::Render() {
  // A picture whose texture did not load shows nothing, rather than a box of its colour.
  if (picture && picture->GetTexture()) picture->RenderEx(drawX, drawY, world.rotation, world.scaleX, world.scaleY);
}

CRect CSpriteObject::GetBoundingRect() {
  if (!picture) {
    bounds = CRect();
    return bounds;
  }
  hgeRect box;
  picture->GetBoundingBoxEx(drawX, drawY, world.rotation, world.scaleX, world.scaleY, &box);
  bounds = RoundBox(box);
  return bounds;
}

DWORD CSpriteObject::GetColor() { return picture ? picture->GetColor(0) : 0xFFFFFFFFu; }

void CSpriteObject::SetColor(DWORD argb) {
  if (!picture) return;
  // Lasts until ApplyColor next runs, on a change of picture, opacity, colour or blend.
  picture->SetColor(argb);
  picture->SetBlendMode(BLEND_COLORADD | BLEND_ALPHABLEND);
}

} // namespace KW::HGENS

// The text drawable.
#include "engine/scene/CTextSpriteObject.h"

#include "engine/resources/CResource.h"
#include "engine/scene/CParamModifier.h"
#include "engine/scene/ChildUpdate.h"

namespace KW::HGENS {

// Chooses a text, measures it with its font and draws it where the alignment puts it. Update loads
// the description and font when the resource id changes, and Layout stores the box and baseline
// that Render and GetBoundingRect later use. Text set by code takes precedence over the
// description's. Font settings are applied before measuring and again before drawing, since the
// font comes from the resources and may have other users.
CRect PlaceText(float x, float y, int horizontal, int vertical, float width, float height, int lineHeight,
                float* baseline) {
  const int w = TruncPixel(width);
  int left = TruncPixel(x);
  if (horizontal == 2) left = TruncPixel(x - static_cast<float>(w));
  else if (horizontal == 1) left = TruncPixel(x - static_cast<float>(w / 2)); // the half width in whole pixels
  // With y 100, H 60 and L 20 the baseline is 140 for 16, 80 for 32, 120 for 64 and 100 otherwise.
  // The box runs from H - L above it to L below, so for 16 it spans 100 to 160.
  const float H = height, L = static_cast<float>(lineHeight);
  float by = y;
  if (vertical == 16) by = y + H - L;
  else if (vertical == 32) by = y - L;
  else if (vertical == 64) by = y + (H - L) * 0.5f;
  if (baseline) *baseline = by;
  return CRect{left, TruncPixel(by - (H - L)), left + w, TruncPixel(by + L)};
}

bool CTextSpriteObject::QueryInterface(const int& id, void** out) {
  if (id != IID_ITextSprite) return CDrawableAbstract::QueryInterface(id, out);
  *out = static_cast<ITextSprite*>(this);
  CRefCount::AddRef();
  return true;
}

void CTextSpriteObject::SetObjectData(const THolder<IObjectData>& newData) {
  CDrawableAbstract::SetObjectData(newData);
  modifier = data ? CreateParamModifierFor(data->GetParamModifierData()) : THolder<IParamModifier>();
}

void CTextSpriteObject::SetText(const std::wstring& text) {
  shown = text;
  // Remembers that code chose the text; while this is empty, Layout takes the description's.
  byCode = text;
  Layout();
}

void CTextSpriteObject::SetText(const wchar_t* text) { SetText(std::wstring(text ? text : L"")); }

void CTextSpriteObject::SetNumber(int number) {
  const std::string digits = std::to_string(number);
  // Digits and the minus sign are plain ASCII, so widening each char keeps the text.
  SetText(std::wstring(digits.begin(), digits.end()));
}

void CTextSpriteObject::LoadTextDescription() {
  THolder<CResource> resource = CResource::GetInstance();
  description = resource ? resource->GetTextDescription(idResource.Value()) : THolder<ITextDescrition>();
  // Without a description the old font stays for the moment; the Layout call in the same update
  // drops it.
  if (description && resource) font = resource->GetFont(description->GetFontId());
}

bool CTextSpriteObject::Update(const float& dt) {
  CDrawableAbstract::Update(dt);
  const bool newDescription = idResource.IsChanged();
  if (newDescription) LoadTextDescription();
  // Must precede the test below, because the modifier's offset can mark the position dirty.
  // Rotation is left out, as the text is drawn without it.
  ApplyParamModifier(modifier.Get(), world, false);
  if ((world.dirty & CTransform::DirtyPosition) || newDescription) Layout();
  return true;
}

void CTextSpriteObject::Layout() {
  if (!description) {
    // With no font Render draws nothing, though the last text and box remain.
    font.Reset();
    return;
  }
  if (!font) return;
  font->SetTracking(description->GetTracking());
  font->SetLineSpacing(description->GetLineSpacing());
  font->SetScale(world.scaleX, world.scaleY);
  if (byCode.empty()) {
    const wchar_t* text = description->GetText();
    shown = text ? text : L"";
  }
  // Keeps the unaligned x: Render passes it to the font together with the alignment, whereas the
  // box has the alignment worked in.
  drawX = world.x;
  box = PlaceText(world.x, world.y, description->GetHorizontalAlign(), description->GetVerticalAlign(),
                  font->GetWidth(shown), font->GetHeight(), font->GetLineHeight(), &drawY);
}

void CTextSpriteObject::Render() {
  if (!font || !description) return;
  font->SetTracking(description->GetTracking());
  font->SetLineSpacing(description->GetLineSpacing());
  font->SetOpacity(world.opacity);
  font->SetColor(color.Value());
  font->SetMode(blend.Value());
  font->SetScale(world.scaleX, world.scaleY);
  font->Render(drawX, drawY, shown, description->GetHorizontalAlign());
}

} // namespace KW::HGENS

// The text drawable: a line or block of text laid out by a text description and drawn through its font.
#pragma once

#include "core/drawables/CDrawableAbstract.h"
#include "core/drawables/IParamModifier.h"
#include "core/drawables/IScene.h"
#include "core/drawables/ITextSprite.h"
#include "engine/text/IFont.h"
#include "engine/text/ITextDescrition.h"

#include <string>

namespace KW::HGENS {

class CTextSpriteObject : public CDrawableAbstract, public ITextSprite {
public:
  CTextSpriteObject() = default;

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  void SetObjectData(const THolder<IObjectData>& data) override;
  bool Update(const float& dt) override;
  void Render() override;
  CRect GetBoundingRect() override { return box; }

  const std::wstring& GetText() override { return shown; }
  // An empty text shows the description's text again at the next layout.
  void SetText(const std::wstring& text) override;
  void SetText(const wchar_t* text) override;
  void SetNumber(int number) override;
  THolder<IFont> GetFont() override { return font; }

  float GetDrawX() const { return drawX; }
  float GetDrawY() const { return drawY; }

private:
  void LoadTextDescription();
  void Layout();

  THolder<IParamModifier> modifier;
  THolder<ITextDescrition> description;
  THolder<IFont> font;
  std::wstring shown;
  std::wstring byCode;
  float drawX = 0.f, drawY = 0.f;
  CRect box;
};

// Where a text of `width` pixels goes: its box, and the baseline y it is drawn at. Horizontal alignment 0 left,
// 1 centre, 2 right of x; vertical 16, 32, 64 or none, from the font's height H and line height L.
CRect PlaceText(float x, float y, int horizontal, int vertical, float width, float height, int lineHeight,
                float* baseline);

} // namespace KW::HGENS

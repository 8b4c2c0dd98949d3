// The sprite drawable: one picture per key frame, coloured, blended, wobbled and drawn through the engine sprite.
#pragma once

#include "core/drawables/CDrawableAbstract.h"
#include "core/drawables/IParamModifier.h"
#include "core/drawables/IScene.h"
#include "core/drawables/ISprite.h"
#include "engine/pictures/CHGESprite.h"

namespace KW::HGENS {

class CSpriteObject : public CDrawableAbstract, public ISprite {
public:
  CSpriteObject() = default;

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  void SetObjectData(const THolder<IObjectData>& data) override;
  bool Update(const float& dt) override;
  void Render() override;
  CRect GetBoundingRect() override;

  DWORD GetColor() override;
  void SetColor(DWORD argb) override;

  // The picture now shown, or empty.
  const THolder<CHGESprite>& GetPicture() const { return picture; }

private:
  void ApplyColor();
  void ApplyHotspot();

  THolder<CHGESprite> picture;
  CRect bounds;
  float drawX = 0.f, drawY = 0.f;
  THolder<IParamModifier> modifier;
};

// The colour a picture gets from a blend value and an opacity: white for blend 0, else the colour; the alpha
// byte is 255 x opacity, held to 0-255.
DWORD BlendColor(int blend, const hgeColor& color, float opacity);
// The blend mode for a blend value, or -1 to leave the picture's.
int BlendMode(int blend);

} // namespace KW::HGENS

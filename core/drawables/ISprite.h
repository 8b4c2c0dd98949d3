// Colour access of a sprite child; the engine layer's sprite object implements it.
#pragma once

#include "core/object/IBase.h"
#include "platform/hgeTypes.h"

namespace KW {

class ISprite : public virtual IBase {
public:
  // 0xAARRGGBB of the picture's first corner; white without a picture.
  virtual DWORD GetColor() = 0;
  // All four corners, drawn with the colour added; nothing without a picture.
  virtual void SetColor(DWORD argb) = 0;
};

} // namespace KW

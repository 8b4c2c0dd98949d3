// A picture handed out by the resource store: one sprite of a texture.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"
#include "engine/pictures/CHGESprite.h"

namespace KW {

class IImage : public CRefCount {
public:
  virtual void SetSprite(const THolder<HGENS::CHGESprite>& sprite) = 0;
  virtual THolder<HGENS::CHGESprite> GetSprite() = 0;
  virtual float GetWidth() = 0;
  virtual float GetHeight() = 0;
};

} // namespace KW

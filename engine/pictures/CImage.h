// The resource store's picture: holds one engine sprite.
#pragma once

#include "engine/pictures/IImage.h"

namespace KW::HGENS {

class CImage : public IImage {
public:
  void SetSprite(const THolder<CHGESprite>& s) override { sprite = s; }
  THolder<CHGESprite> GetSprite() override { return sprite; }
  float GetWidth() override { return sprite ? sprite->GetWidth() : 0.f; }
  float GetHeight() override { return sprite ? sprite->GetHeight() : 0.f; }

private:
  THolder<CHGESprite> sprite;
};

} // namespace KW::HGENS

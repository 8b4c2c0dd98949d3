// A sprite declared by the description script: a named rectangle on a texture of the cache.
#pragma once

#include "core/object/CRefCount.h"

#include <string>

namespace KW::HGENS {

struct CHGESpriteInfo : CRefCount {
  CHGESpriteInfo(std::string name, int textureId, float x, float y, float w, float h)
      : name(std::move(name)), textureId(textureId), x(x), y(y), w(w), h(h) {}

  std::string name;
  int textureId = -1;
  float x = 0, y = 0, w = 0, h = 0;
};

} // namespace KW::HGENS

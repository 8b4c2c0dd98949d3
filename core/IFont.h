// Stand-in for the font interface that text sprites hand out, until the real one lands.
#pragma once

#include "core/CRefCount.h"

#include <string>

namespace KW {

class IFont : public CRefCount {
public:
  // Width in pixels; a character without a glyph measures 0.
  virtual float GetWidth(const std::wstring& text) = 0;
};

} // namespace KW

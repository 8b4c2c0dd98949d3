// The layout of a text sprite: font, tracking, line spacing, alignment and the text of the text table it shows.
#pragma once

#include "core/object/CRefCount.h"

#include <string>

namespace KW {

class ITextDescrition : public CRefCount {
public:
  // 0 left, 1 centre, 2 right.
  virtual int GetHorizontalAlign() = 0;
  // 16, 32 or 64; anything else means none.
  virtual int GetVerticalAlign() = 0;
  virtual int GetFontId() = 0;
  virtual int GetTracking() = 0;
  virtual int GetLineSpacing() = 0;
  virtual const std::string& GetName() = 0;
  // The text at the description's index in the text table; empty when the table has none there.
  virtual const wchar_t* GetText() = 0;
};

} // namespace KW

// Text access of a text child; the engine layer's text sprite implements it.
#pragma once

#include "core/object/IBase.h"
#include "core/object/THolder.h"

#include <string>

namespace KW {

class IFont;

class ITextSprite : public virtual IBase {
public:
  virtual const std::wstring& GetText() = 0;
  virtual void SetText(const std::wstring& text) = 0;
  virtual void SetText(const wchar_t* text) = 0;
  virtual void SetNumber(int number) = 0;
  virtual THolder<IFont> GetFont() = 0;
};

} // namespace KW

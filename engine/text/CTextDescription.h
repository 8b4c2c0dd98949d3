// A text layout declared by the description script.
#pragma once

#include "engine/text/ITextDescrition.h"

namespace KW::HGENS {

// Keeps the layout values given at construction, with an index in place of the text itself;
// GetText looks that index up in the text table on each call, so it follows the table's present
// contents.
class CTextDescription : public ITextDescrition {
public:
  CTextDescription(std::string name, int fontId, int tracking, int lineSpacing, int flags, int textIndex)
      : fontId(fontId), tracking(tracking), lineSpacing(lineSpacing), flags(flags), name(std::move(name)),
        textIndex(textIndex) {}

  int GetHorizontalAlign() override { return flags & 0x0F; }
  // The bits are masked but not shifted: flags 0x21 give 32 here and 1 for the horizontal
  // alignment.
  int GetVerticalAlign() override { return flags & 0xF0; }
  int GetFontId() override { return fontId; }
  int GetTracking() override { return tracking; }
  int GetLineSpacing() override { return lineSpacing; }
  const std::string& GetName() override { return name; }
  const wchar_t* GetText() override;
  int GetTextIndex() const { return textIndex; }

private:
  int fontId;
  int tracking;
  int lineSpacing;
  int flags;
  std::string name;
  int textIndex;
};

} // namespace KW::HGENS

// A text layout's text, read from the text table by its index.
#include "engine/text/CTextDescription.h"

#include "engine/text/CTextTable.h"

namespace KW::HGENS {

const wchar_t* CTextDescription::GetText() {
  const std::wstring* text = CTextTable::Instance().GetText(textIndex);
  return text ? text->c_str() : L"";
}

} // namespace KW::HGENS

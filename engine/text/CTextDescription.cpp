// A text layout's text, read from the text table by its index.
#include "engine/CTextDescription.h"

#include "engine/CTextTable.h"

namespace KW::HGENS {

const wchar_t* CTextDescription::GetText() {
  const std::wstring* text = CTextTable::Instance().GetText(textIndex);
  return text ? text->c_str() : L"";
}

} // namespace KW::HGENS

// The text table writer: UTF-8 "key = text" sources to the UTF-16 table the game reads, and script constants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KW::Tools {

struct TextEntry {
  std::string key;
  std::wstring text; // UTF-16 code units
};

// Lines "key = text"; blank lines and lines starting with '#' are skipped; the text may hold "\n" (backslash
// and n), which the fonts draw as a line break. Appends to entries; false with a message on a bad line or a
// key given twice.
bool ParseTextSource(std::string_view utf8, std::vector<TextEntry>& entries, std::string& error);

// The table file: FF FE, then per entry the key line and the value line (8 leading units, then the text),
// each ending in CR LF.
std::string EncodeTextTable(const std::vector<TextEntry>& entries);

// "const int TEXT_<key> = <index>;" for every key that is a script identifier.
std::string TextIndexScript(const std::vector<TextEntry>& entries);

} // namespace KW::Tools

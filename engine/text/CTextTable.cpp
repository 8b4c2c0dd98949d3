// Reading the text table: pairs of key and value lines in UTF-16LE, the first key of a name winning.
#include "engine/text/CTextTable.h"

#include "engine/io/CResourceFile.h"

namespace KW::HGENS {

namespace {

// The reader of one line of code units: up to 0x000A (not included), without one trailing 0x000D.
struct Lines {
  const std::uint8_t* data;
  std::size_t units;
  std::size_t pos = 0;

  wchar_t Unit(std::size_t i) const { return static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8)); }
  // False when the text ended before a line end.
  bool Next(std::wstring& line) {
    line.clear();
    while (pos < units) {
      const wchar_t u = Unit(pos++);
      if (u == 0x000A) {
        if (!line.empty() && line.back() == 0x000D) line.pop_back();
        return true;
      }
      line.push_back(u);
    }
    if (!line.empty() && line.back() == 0x000D) line.pop_back();
    return false;
  }
};

} // namespace

CTextTable& CTextTable::Instance() {
  static CTextTable table;
  return table;
}

void CTextTable::Load() {
  CResourceFile file("Binary\\textdata.txt");
  if (file.IsOpen()) Parse(file.Data(), file.Size());
}

void CTextTable::Parse(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 2 || data[0] != 0xFF || data[1] != 0xFE) return;
  Lines lines{data + 2, (size - 2) / 2}; // an odd last byte is no code unit
  std::wstring keyLine, valueLine;
  while (lines.pos < lines.units) {
    if (!lines.Next(keyLine)) break; // a key without a line end has no value
    lines.Next(valueLine);
    std::string key;
    key.reserve(keyLine.size());
    for (wchar_t u : keyLine) key.push_back(static_cast<char>(u & 0xFF));
    keys.emplace(key, static_cast<int>(texts.size()));
    texts.push_back(valueLine.size() > 8 ? valueLine.substr(8) : std::wstring());
  }
}

const wchar_t* CTextTable::Find(const std::string& key) const {
  const auto it = keys.find(key);
  return it == keys.end() ? L"" : texts[static_cast<std::size_t>(it->second)].c_str();
}

const std::wstring* CTextTable::GetText(int index) const {
  return index >= 0 && index < GetCount() ? &texts[static_cast<std::size_t>(index)] : nullptr;
}

void CTextTable::Clear() {
  texts.clear();
  keys.clear();
}

} // namespace KW::HGENS

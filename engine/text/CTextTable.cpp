// Reading the text table: pairs of key and value lines in UTF-16LE, the first key of a name winning.
#include "engine/text/CTextTable.h"

#include "engine/io/CResourceFile.h"
#include "platform/hgeHandle.h"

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
  const char* const name = "Binary\\textdata.txt";
  hgeHandle hge;
  CResourceFile file(name);
  if (!file.IsOpen()) {
    if (hge) hge->System_Log("Can't find the text table %s; every text is blank", name);
    return;
  }
  const std::string problem = Parse(file.Data(), file.Size());
  if (!problem.empty() && hge) hge->System_Log("The text table %s%s", name, problem.c_str());
}

std::string CTextTable::Parse(const std::uint8_t* data, std::size_t size) {
  if (!data || size == 0) return " is empty; every text is blank";
  if (size < 2 || data[0] != 0xFF || data[1] != 0xFE)
    return " is not UTF-16 text with its byte-order mark FF FE; every text is blank";
  std::string problem = size % 2 ? " ends inside a code unit" : ""; // an odd last byte is no code unit
  Lines lines{data + 2, (size - 2) / 2};
  std::wstring keyLine, valueLine;
  const int before = GetCount();
  for (int line = 1; lines.pos < lines.units; line += 2) {
    if (!lines.Next(keyLine)) break; // a key without a line end has no value
    lines.Next(valueLine);
    std::string key;
    key.reserve(keyLine.size());
    for (wchar_t u : keyLine) {
      if ((u < 0x20 || u > 0x7E) && problem.empty()) problem = ": line " + std::to_string(line) + ", a key, is not plain text";
      key.push_back(static_cast<char>(u & 0xFF));
    }
    keys.emplace(key, static_cast<int>(texts.size()));
    texts.push_back(valueLine.size() > 8 ? valueLine.substr(8) : std::wstring());
  }
  if (GetCount() == before) return " holds no texts; every text is blank";
  return problem;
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

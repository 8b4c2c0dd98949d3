// The text table writer: parsing the UTF-8 sources and writing the UTF-16 table and the script constants.
#include "tools/texttable/TextTableWriter.h"

#include "core/io/TextConversion.h"

#include <cstdio>
#include <set>

namespace KW::Tools {

namespace {

std::string_view Trim(std::string_view s) {
  // '\r' counts as blank, so sources with CR LF line ends leave no CR in the text.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

bool IsIdentifier(std::string_view key) {
  if (key.empty()) return false;
  // A leading digit is allowed because the constant's name starts with TEXT_.
  for (char c : key)
    if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

void PutUnit(std::string& out, unsigned unit) {
  // Low byte first, so 0xFEFF becomes FF FE.
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

void PutLine(std::string& out, std::wstring_view units) {
  for (wchar_t u : units) PutUnit(out, static_cast<unsigned>(u));
  PutUnit(out, 0x0D);
  PutUnit(out, 0x0A);
}

} // namespace

bool ParseTextSource(std::string_view utf8, std::vector<TextEntry>& entries, std::string& error) {
  std::set<std::string> keys;
  // Seeding the set with the existing entries catches a key repeated in another source when the
  // caller passes the same vector on.
  for (const auto& e : entries) keys.insert(e.key);
  int lineNo = 0;
  while (!utf8.empty()) {
    const auto end = utf8.find('\n');
    const std::string_view line = Trim(utf8.substr(0, end));
    utf8 = end == std::string_view::npos ? std::string_view{} : utf8.substr(end + 1);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    const auto eq = line.find('=');
    // Only the first '=' splits the line: "a = b=c" gives key "a" and text "b=c". Without one the
    // whole line lands in key, and the test of eq below rejects it.
    const std::string key(Trim(line.substr(0, eq)));
    bool plain = !key.empty();
    // As unsigned char, the bytes of non-ASCII characters are above 0x7F and fail, as does a blank
    // inside the key.
    for (unsigned char c : key) plain = plain && c > ' ' && c < 0x7F;
    if (eq == std::string_view::npos || !plain) {
      error = "line " + std::to_string(lineNo) + ": expected \"key = text\"";
      return false;
    }
    if (!keys.insert(key).second) {
      error = "line " + std::to_string(lineNo) + ": key \"" + key + "\" given twice";
      return false;
    }
    entries.push_back({key, Utf8ToWide(Trim(line.substr(eq + 1)))});
  }
  return true;
}

std::string EncodeTextTable(const std::vector<TextEntry>& entries) {
  std::string out;
  PutUnit(out, 0xFEFF);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    PutLine(out, Utf8ToWide(entries[i].key));
    // The reader skips the first 8 units of a value line; they carry the index, for whoever reads the file.
    char prefix[24];
    // The width must stay at eight digits to match what the reader skips: entry 10 gets
    // "0000000A".
    std::snprintf(prefix, sizeof prefix, "%08X", static_cast<unsigned>(i & 0xFFFFFFFF));
    PutLine(out, Utf8ToWide(prefix) + entries[i].text);
  }
  return out;
}

std::string TextIndexScript(const std::vector<TextEntry>& entries) {
  std::string out = "// Positions of the texts in Binary\\textdata.txt, written by the pack build.\n";
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (IsIdentifier(entries[i].key)) out += "const int TEXT_" + entries[i].key + " = " + std::to_string(i) + ";\n";
  return out;
}

} // namespace KW::Tools

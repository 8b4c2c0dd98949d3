// Fills the process's text table for a test, in the file layout of "Binary\textdata.txt", and empties it after.
#pragma once

#include "engine/text/CTextTable.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace fake {

// Builds a UTF-16LE file image, a key line and then a text line for each pair, and has the
// process-wide CTextTable parse it. The table is cleared before parsing and again on destruction,
// so only one object should be alive at a time.
class TestTexts {
public:
  explicit TestTexts(const std::vector<std::pair<std::string, std::wstring>>& pairs) {
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    auto line = [&](const std::wstring& units) {
      for (wchar_t u : units + L"\r\n") {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
      }
    };
    int index = 0;
    for (const auto& [key, text] : pairs) {
      line(std::wstring(key.begin(), key.end()));
      wchar_t prefix[16];
      // Eight hex digits fill the prefix the parser skips; the eleventh pair gets 0000000A.
      std::swprintf(prefix, 16, L"%08X", index++);
      line(prefix + text);
    }
    KW::HGENS::CTextTable::Instance().Clear();
    KW::HGENS::CTextTable::Instance().Parse(bytes.data(), bytes.size());
  }
  ~TestTexts() { KW::HGENS::CTextTable::Instance().Clear(); }
  TestTexts(const TestTexts&) = delete;
  TestTexts& operator=(const TestTexts&) = delete;
};

} // namespace fake

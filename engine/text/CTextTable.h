// The texts shown to the player: "Binary\textdata.txt" (UTF-16LE key and value line pairs), by key and by index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace KW::HGENS {

class CTextTable {
public:
  // The one table of the process.
  static CTextTable& Instance();

  // Reads the file into the table; a missing or malformed file leaves it as it was, with one log line.
  void Load();
  // Parses a whole file image (bytes FF FE first), appending its pairs. Returns what is wrong with the file
  // (the first problem met), or an empty text.
  std::string Parse(const std::uint8_t* data, std::size_t size);
  // The text of a key, or an empty text.
  const wchar_t* Find(const std::string& key) const;
  // The text at a position, or null when there is none.
  const std::wstring* GetText(int index) const;
  int GetCount() const { return static_cast<int>(texts.size()); }
  void Clear();

private:
  std::vector<std::wstring> texts;
  std::unordered_map<std::string, int> keys;
};

} // namespace KW::HGENS

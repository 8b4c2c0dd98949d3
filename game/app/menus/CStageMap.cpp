// Reading the stage map file and looking up the stage under a pixel.
#include "game/app/menus/CStageMap.h"

#include <algorithm>
#include <fstream>

// Keeps one stage number per pixel in a flat table that starts at 0, so lookups work before Load
// and after a failed one.
CStageMap::CStageMap() : table(static_cast<std::size_t>(kWidth) * kHeight, 0) {}

bool CStageMap::Load(const std::string& path) {
  std::vector<char> bytes(table.size(), 0);
  std::ifstream in(path, std::ios::binary);
  if (in) in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A short read puts the stream in a failed state, so the count comes from gcount, which is 0 for
  // an unopened file.
  const std::size_t got = in ? bytes.size() : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0));
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = i < got ? static_cast<signed char>(bytes[i]) : 0;
  return got == table.size();
}

int CStageMap::At(int x, int y) const {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return 0;
  // Columns are contiguous: x = 2, y = 5 is entry 2 * 600 + 5 = 1205.
  return table[static_cast<std::size_t>(x) * kHeight + y];
}

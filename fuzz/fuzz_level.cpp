// Fuzzes the level file reader: any bytes either fail cleanly or give a record that writes back the same way.
#include "game/field/level/CLevelDescription.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CLevelDescription level;
  if (!level.Parse(data, size)) return 0;
  const std::vector<std::uint8_t> again = level.Serialize();
  CLevelDescription reread;
  if (!reread.Parse(again.data(), again.size()) || !(reread == level)) std::abort();
  if (level.GetRowCount() > 0) level.GetCentreCell();
  return 0;
}

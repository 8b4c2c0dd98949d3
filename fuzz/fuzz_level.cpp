// Fuzzes the level file: any bytes either fail cleanly or give a record that writes back the same way, and a
// level that reads is loaded into the board, filled and played for some frames.
#include "fuzz/support/FuzzBoard.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzBoard* board = new FuzzBoard;
  CLevelDescription level;
  if (!level.Parse(data, size)) return 0;
  const std::vector<std::uint8_t> again = level.Serialize();
  CLevelDescription reread;
  if (!reread.Parse(again.data(), again.size()) || !(reread == level)) std::abort();
  board->Restart();
  if (!board->Use(level)) return 0;
  board->field.StartLevel();
  board->Play(400, 3);
  return 0;
}

// Fuzzes the saved level in progress: the first byte picks one of the built levels, the rest is read into its
// board as a resumed level is; a board that reads is played for some frames, written and read back.
#include "core/io/CMemoryStream.h"
#include "fuzz/support/FuzzBoard.h"
#include "game/app/players/LevelInProgress.h"

#include <cstdint>

namespace {

constexpr int kLevels = 3;

const CLevelDescription* Level(int number) {
  static CLevelDescription levels[kLevels];
  static bool read[kLevels] = {};
  CLevelDescription& level = levels[number - 1];
  if (!read[number - 1]) {
    const std::string file = FuzzBoard::LevelFile(number);
    if (!level.Parse(file.data(), file.size())) return nullptr;
    read[number - 1] = true;
  }
  return &level;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzBoard* board = new FuzzBoard;
  if (size == 0) return 0;
  const CLevelDescription* level = Level(1 + data[0] % kLevels);
  if (!level) return 0;
  board->Restart();
  if (!board->Use(*level)) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!ReadLevelInProgress(board->field, bytes)) return 0;
  board->Play(200, 2);
  std::string saved;
  if (!WriteLevelInProgress(board->field, saved)) return 0;
  board->Restart();
  if (board->Use(*level)) ReadLevelInProgress(board->field, saved);
  return 0;
}

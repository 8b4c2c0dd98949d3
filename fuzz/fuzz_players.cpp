// Fuzzes the players block of the settings file: any bytes fail cleanly or read back as they write.
#include "game/app/CPlayerManager.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CPlayerManager store;
  if (!store.ReadBlock(data, size)) return 0;
  std::vector<std::uint8_t> block;
  store.WriteBlock(block);
  CPlayerManager again;
  if (!again.ReadBlock(block.data(), block.size()) || again.players != store.players ||
      again.highScores != store.highScores)
    std::abort();
  store.GetCurrentProfile();
  store.GetStage(0);
  store.GetLevelInStage(1);
  store.GetArtefactDue();
  return 0;
}

// Fuzzes the players block of the settings file: any bytes fail cleanly or read back as they write.
#include "core/io/CMemoryStream.h"
#include "game/app/players/CPlayerManager.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CPlayerManager store;
  KW::CMemoryInputStream in(data, size);
  if (!store.Read(in)) return 0;
  KW::CMemoryOutputStream block;
  store.Write(block);
  CPlayerManager again;
  KW::CMemoryInputStream reread(block.bytes);
  if (!again.Read(reread) || again.players != store.players ||
      again.highScores != store.highScores)
    std::abort();
  store.GetCurrentProfile();
  store.GetStage(0);
  store.GetLevelInStage(1);
  store.GetArtefactDue();
  return 0;
}

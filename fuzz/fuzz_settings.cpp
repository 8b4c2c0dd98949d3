// Fuzzes the settings file: any bytes load as clamped values or as the defaults, and a save loads back the same.
#include "core/input/CGameProperties.h"
#include "engine/screens/CGameManager.h"
#include "tests/support/FakeHGE.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

int Value(const char* name) { return KW::GetGameProperties()->GetInt(name); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FakeHGE hge;
  hge.logLines.clear();
  hge.stateSets.clear();
  std::ofstream(hge.dataPath + "Setting", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
  auto manager = KW::HGENS::CGameManager::GetInstance();
  manager->LoadSettings();
  const int sound = Value("SoundVolume"), music = Value("MusicVolume"), cursor = Value("CustomCursor"),
            full = Value("FullScreen");
  if (sound < 0 || sound > 100 || music < 0 || music > 100 || cursor < 0 || cursor > 1 || full < 0 || full > 1)
    std::abort();
  if (hge.System_GetStateBool(HGE_WINDOWED) != (full == 0)) std::abort();
  manager->SaveSettings();
  manager->LoadSettings();
  if (Value("SoundVolume") != sound || Value("MusicVolume") != music || Value("CustomCursor") != cursor ||
      Value("FullScreen") != full)
    std::abort();
  return 0;
}

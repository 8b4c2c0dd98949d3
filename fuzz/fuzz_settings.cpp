// Fuzzes the settings file whole: any bytes load as clamped head values with the players block and its levels in
// progress, or as the defaults with the file kept aside; a save loads back the same values and players.
#include "core/input/CGameProperties.h"
#include "engine/screens/CGameManager.h"
#include "game/app/flow/CApplication.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/support/FakeHGE.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

// Each run writes its input as the settings file, loads it through the screen manager, checks the
// value ranges and the windowed state, saves, empties the player store and loads again. Any
// difference between the two loads aborts, which the fuzzer reports as a crash. The Game object,
// the game properties and the player store outlive a run.
int Value(const char* name) { return KW::GetGameProperties()->GetInt(name); }

struct Game {
  Game() : app(&hge, nullptr) {
    KW::THolder<KW::HGENS::CGameManager> manager = KW::HGENS::CGameManager::GetInstance();
    manager->GetLoadSettingsEvent() += KW::CreateDelegate(&app, &CApplication::OnLoadSettings);
    manager->GetSaveSettingsEvent() += KW::CreateDelegate(&app, &CApplication::OnSaveSettings);
  }
  FakeHGE hge;
  CApplication app;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once for the process: the manager is shared, so a new Game for each input would hook its
  // load and save handlers on top of the old ones.
  static Game* game = new Game;
  FakeHGE& hge = game->hge;
  hge.logLines.clear();
  hge.stateSets.clear();
  CPlayerManager& players = CPlayerManager::Instance();
  // Players left by the previous input would otherwise mix with those of this one.
  players = CPlayerManager();
  // The stream is a temporary that closes at the end of the statement, so the whole file is on
  // disk before LoadSettings opens it.
  std::ofstream(hge.dataPath + "Setting", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  auto manager = KW::HGENS::CGameManager::GetInstance();
  manager->LoadSettings();
  const int sound = Value("SoundVolume"), music = Value("MusicVolume"), cursor = Value("CustomCursor"),
            full = Value("FullScreen");
  if (sound < 0 || sound > 100 || music < 0 || music > 100 || cursor < 0 || cursor > 1 || full < 0 || full > 1)
    std::abort();
  if (hge.System_GetStateBool(HGE_WINDOWED) != (full == 0)) std::abort();
  // Called for its side effect: a current name that matches no player is replaced by the first
  // player, before the copy is taken and the save is made.
  if (!players.players.empty()) players.GetCurrentProfile();
  const CPlayerManager loaded = players;
  manager->SaveSettings();
  // With the store emptied, the players compared below can only come from the saved file.
  players = CPlayerManager();
  manager->LoadSettings();
  if (Value("SoundVolume") != sound || Value("MusicVolume") != music || Value("CustomCursor") != cursor ||
      Value("FullScreen") != full || players.players != loaded.players || players.highScores != loaded.highScores ||
      players.currentPlayer != loaded.currentPlayer)
    std::abort();
  return 0;
}

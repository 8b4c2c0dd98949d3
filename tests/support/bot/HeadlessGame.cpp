// The game on the recording engine with the built pack, frame by frame.
#include "tests/support/bot/HeadlessGame.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/CCheatClass.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/level/CLevelDescription.h"

#include <cstdio>
#include <cstdlib>

using KW::THolder;

// Runs the real application on the fake engine, one fixed step at a time. The constructor opens
// the pack, starts the shell services and loads the modules; the first failure leaves `error` set
// and `started` false, and OpenLevel then returns null. OpenLevel wipes the screens, player,
// settings and input that an earlier run left, then opens the in-game screen. Key and MoveMouse
// change the engine's input state, and Frame lets the game run on it and then advances the clock.
HeadlessGame::HeadlessGame(const std::string& gameDir) : hge(gameDir) {
  if (!hge.HasPack()) {
    error = "the pack does not open: " + hge.PackError();
    return;
  }
  // The engine counts in seconds, so 16 ms becomes 0.016.
  hge.SetDelta(kFrameMs / 1000.f);
  KW::GetGameProperties()->width = 800;
  KW::GetGameProperties()->height = 600;
  // As the shell starts the game: the first focus creates the services, then the key map.
  KW::HGENS::FocusGainFunc();
  KW::HGENS::BuildKeyMap();
  application = new CApplication(&hge, &CCheatClass::Instance());
  KW::HGENS::SetApplication(application);
  if (!application->Init()) {
    error = "the application does not start";
    return;
  }
  manager = KW::HGENS::CGameManager::GetInstance();
  manager->DestroyAllScreens();
  // What the loading screen would have loaded before the main menu.
  THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
  cache->RequestAllModules();
  cache->CommitRequests();
  // `left` bounds the loop in case progress never reaches 1: a working set of 3 gives at most 4
  // LoadNext calls.
  for (int left = cache->GetWorkingSetSize(); cache->GetProgress() < 1.f && left >= 0; --left) cache->LoadNext();
  hge.ForgetRecords();
  started = true;
}

// Screens go while the application still runs, and the manager handle is released before Shutdown.
// Both pointers are still null when the pack did not open, hence the checks.
HeadlessGame::~HeadlessGame() {
  if (manager) {
    manager->DestroyAllScreens();
    manager->ResetEffect();
  }
  manager.Reset();
  if (application) application->Shutdown();
  KW::HGENS::SetApplication(nullptr);
}

namespace {


} // namespace

bool HeadlessGame::HasLevel(int level) const {
  return hge.HasFile(CLevelDescription::FileName(level)) || hge.PackContains(CLevelDescription::FileName(level));
}

void HeadlessGame::ServeLevel(int level, const std::vector<std::uint8_t>& bytes) {
  hge.AddFile(CLevelDescription::FileName(level), bytes);
}

CGameProcessScreen* HeadlessGame::OpenLevel(int level, unsigned seed) {
  if (!started) return nullptr;
  manager->DestroyAllScreens();
  manager->ResetEffect();
  CPlayerManager& players = CPlayerManager::Instance();
  players.players.clear();
  players.AddPlayer(L"BOT");
  players.currentPlayer = L"BOT";
  CPlayerProfile& player = players.GetCurrentProfile();
  player.counters[PROFILE_LEVEL] = level;
  // The stages before this level's are behind the player, as they are for whoever reaches it.
  player.counters[PROFILE_STAGES] = players.GetStage(0) - 1;
  KW::CGameProperties& vars = *KW::GetGameProperties();
  vars["TestLevelFromLevelEditor"].clear();
  for (const char* name : {"LevelNumber", "ShowLastTrofy", "ShowMapScreen", "GameWinJustNow", "ArtefactCanBeGetted"})
    vars.SetInt(name, 0);
  // No key or button stays held from the run before.
  hge.keyStates.clear();
  hge.events.clear();
  KW::HGENS::BuildKeyMap();
  KW::GetKeyset()->flags.fill(0);
  hge.logLines.clear();
  // Seeded before the screen is created, so that rand draws made while it opens repeat for the
  // same seed.
  std::srand(seed);
  manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", {}, "");
  const THolder<KW::IScreen> top = manager->GetTopScreen();
  // CreateScreen's result is not used here; the name of the top screen tells whether the level
  // really opened.
  if (!top || top->GetName() != kGameProcessScreen) return nullptr;
  top->Activate();
  return GameScreen();
}

CGameProcessScreen* HeadlessGame::GameScreen() {
  if (!manager) return nullptr;
  return dynamic_cast<CGameProcessScreen*>(manager->FindScreen(kGameProcessScreen).Get());
}

void HeadlessGame::MoveMouse(int x, int y) { hge.SetMousePos(static_cast<float>(x), static_cast<float>(y)); }

void HeadlessGame::Key(int key, bool down) {
  const bool button = key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON;
  hge.PushEvent(button ? (down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP) : (down ? INPUT_KEYDOWN : INPUT_KEYUP), key);
  // The event reports the change, while the key state tells code that polls whether the key is
  // still held.
  hge.SetKeyState(key, down);
}

void HeadlessGame::Frame() {
  KW::HGENS::FrameFunc();
  ++frames;
  // The clock moves after the game's frame but before ForgetRecords, which measures the age of
  // sounds against the new time.
  hge.time += hge.delta;
  hge.frameKey = 0;
  hge.ForgetRecords();
}

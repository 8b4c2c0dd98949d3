// The game's own application on the SDL engine with the built pack, run frame by frame on a fixed 20 ms step: a
// new player (every hint still to come), the pack's modules loaded, and steps that open the in-game screen and
// play it as that player does, through the level bot. Screenshots go to build/screenshots.
#pragma once

#include "core/input/CGameProperties.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/CApplication.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/players/CPlayerProfile.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/integration/ScriptedFrames.h"
#include "tests/integration/SdlBotInput.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"
#include "tests/support/bot/LevelBot.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace gameprocess {

using KW::THolder;
using KW::HGENS::CGameManager;

// The game's application (not the framework's one of ScriptedFrames.h) on the same fixed step.
class GameAtFixedStep : public CApplication {
public:
  GameAtFixedStep(HGE* hge, ICheatListener* cheat) : CApplication(hge, cheat) {}
  bool Frame(float) override { return CApplication::Frame(20.f); }
};

class GameProcessRun : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
    ASSERT_NE(gameDir, nullptr);
    shots = std::string(gameDir) + "/../screenshots";
    std::filesystem::create_directories(shots);
    logFile = Path("game.log");
    ASSERT_TRUE(StartAsTheShell(logFile, ScriptedFrame));
    ASSERT_TRUE(engine->Resource_AttachPack((std::string(gameDir) + "/resource.dat").c_str()));
    application = new GameAtFixedStep(engine.get(), CheatListener());
    KW::HGENS::SetApplication(application);
    ASSERT_TRUE(application->Init());
    manager = CGameManager::GetInstance();
    manager->DestroyAllScreens();
    // What the loading screen would have loaded by now.
    THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
    cache->RequestAllModules();
    cache->CommitRequests();
    for (int left = cache->GetWorkingSetSize(); cache->GetProgress() < 1.f && left >= 0; --left) cache->LoadNext();
    CPlayerManager& players = CPlayerManager::Instance();
    players.AddPlayer(L"TESTER");
    players.currentPlayer = L"TESTER";
    // A new player: every hint is still to come.
    players.GetCurrentProfile().counters[PROFILE_LEVEL] = 1;
    std::srand(3); // the same board every run
    steps.clear();
    nextStep = 0;
  }
  void TearDown() override {
    manager.Reset();
    if (application) application->Shutdown();
    KW::HGENS::SetApplication(nullptr);
    application = nullptr;
    CPlayerManager::Instance() = CPlayerManager(); // the store is the process's: the next test starts without TESTER
    SdlTestEngine::TearDown();
  }
  // The typed characters' listener of the game; none unless a test needs cheat mode.
  virtual ICheatListener* CheatListener() { return nullptr; }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) steps.push_back([] {});
  }
  void Do(std::function<void()> action) { steps.push_back(std::move(action)); }
  void Click(const KW::TPoint<float>& at) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    Do([=] { PushMouse(SDL_MOUSEMOTION, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONDOWN, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONUP, x, y); });
  }
  void Run() {
    engine->System_Start();
    steps.clear();
    nextStep = 0;
  }
  void Snapshot(const std::string& name) {
    Do([this, name] { engine->System_Snapshot((shots + "/" + name).c_str()); });
  }
  void PressKey(SDL_Keycode sym, SDL_Scancode code) {
    Do([=] { PushKey(SDL_KEYDOWN, sym, code); });
    Do([=] { PushKey(SDL_KEYUP, sym, code); });
  }
  // Opens the in-game screen on the player's level; null when it is not the top screen.
  CGameProcessScreen* OpenGame() {
    manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", {}, "");
    THolder<KW::IScreen> top = manager->GetTopScreen();
    if (!top || top->GetName() != kGameProcessScreen) return nullptr;
    top->Activate();
    return dynamic_cast<CGameProcessScreen*>(top.Get());
  }
  // Plays the open level as a new player until the board has made `moves` moves and waits for the next: the
  // stage card, explanations and pictures read by their "ok", the tutorial's moves and then the bot's own, by
  // mouse. True when the board is waiting so, with the game on top.
  bool PlayMoves(int moves) {
    SdlBotInput hands(*engine);
    LevelBot bot(hands);
    played = bot.Play(5000, moves);
    return played.outcome == BotResult::Outcome::Playing;
  }
  std::string Log() const { return ReadFile(logFile); }

  std::string shots, logFile;
  GameAtFixedStep* application = nullptr;
  THolder<CGameManager> manager;
  BotResult played; // the last PlayMoves
};

} // namespace gameprocess

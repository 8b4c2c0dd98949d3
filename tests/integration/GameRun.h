// The game's own application on the SDL engine with the built pack, run frame by frame at a fixed 20 ms with the
// scripted steps of ScriptedFrames.h: its logos skipped with every texture loaded as the loading screen leaves
// them, and a current player "TESTER" who has seen every hint, so nothing stands between a test and the board.
#pragma once

#include "engine/pictures/CResourceCache.h"
#include "engine/screens/CGameManager.h"
#include "game/app/flow/CApplication.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/integration/ScriptedFrames.h"

#include <algorithm>

class GameRunTest : public SdlTestEngine {
protected:
  class Game : public CApplication {
  public:
    Game(HGE* hge, ICheatListener* cheat) : CApplication(hge, cheat) {}
    bool Frame(float) override { return CApplication::Frame(20.f); }
  };

  // Call first in SetUp; the cheat listener is the game's own when the test needs cheat mode.
  void StartGame(const std::string& logName, ICheatListener* cheat = nullptr) {
    SdlTestEngine::SetUp();
    const char* game = std::getenv("TARNOVIA_GAME_DIR");
    ASSERT_NE(game, nullptr);
    shots = std::string(game) + "/../screenshots";
    std::filesystem::create_directories(shots);
    logFile = Path(logName);
    ASSERT_TRUE(StartAsTheShell(logFile, ScriptedFrame));
    ASSERT_TRUE(engine->Resource_AttachPack((std::string(game) + "/resource.dat").c_str()));
    application = new Game(engine.get(), cheat);
    KW::HGENS::SetApplication(application);
    ASSERT_TRUE(application->Init());
    manager = KW::HGENS::CGameManager::GetInstance();
    manager->DestroyAllScreens();
    KW::THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
    cache->RequestAllModules();
    cache->CommitRequests();
    for (int left = cache->GetWorkingSetSize(); cache->GetProgress() < 1.f && left >= 0; --left) cache->LoadNext();
    CPlayerManager& players = CPlayerManager::Instance();
    players.AddPlayer(L"TESTER");
    players.currentPlayer = L"TESTER";
    CPlayerProfile& profile = players.GetCurrentProfile();
    profile.mainMenuHintPending = false;
    profile.tutorialHints.assign(CPlayerProfile::kTutorialHintCount, false);
    std::fill(std::begin(profile.bonusHints), std::end(profile.bonusHints), false);
    profile.comboHint = profile.whirlwindHint = false;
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

  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) steps.push_back([] {});
  }
  void Do(std::function<void()> action) { steps.push_back(std::move(action)); }
  // Moves the cursor there and presses and releases the left button, a frame each.
  void Click(int x, int y) {
    Do([=] { PushMouse(SDL_MOUSEMOTION, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONDOWN, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONUP, x, y); });
  }
  void Key(SDL_Keycode sym, SDL_Scancode code) {
    Do([=] { PushKey(SDL_KEYDOWN, sym, code); });
    Do([=] { PushKey(SDL_KEYUP, sym, code); });
  }
  // Runs the steps scheduled so far.
  void Run() {
    engine->System_Start();
    steps.clear();
    nextStep = 0;
  }
  std::string Top() {
    KW::THolder<KW::IScreen> top = manager->GetTopScreen();
    return top ? top->GetName() : "";
  }
  std::string Log() const { return ReadFile(logFile); }

  std::string shots, logFile;
  Game* application = nullptr;
  KW::THolder<KW::HGENS::CGameManager> manager;
};

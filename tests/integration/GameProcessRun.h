// The game's own application on the SDL engine with the built pack, run frame by frame on a fixed 20 ms step: a
// player who has seen every hint, the pack's modules loaded, and steps that open the in-game screen, pass the
// stage card and wait for the board to settle. Screenshots go to build/screenshots.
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
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"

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
    players.GetCurrentProfile().counters[PROFILE_LEVEL] = 1;
    // A player who has seen every hint: no tutorial window or bonus picture stands between the test and the board.
    CPlayerProfile& profile = players.GetCurrentProfile();
    profile.tutorialHints.assign(CPlayerProfile::kTutorialHintCount, false);
    std::fill(std::begin(profile.bonusHints), std::end(profile.bonusHints), false);
    profile.comboHint = profile.whirlwindHint = false;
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
  // Runs until the stage card is up, then sends it away with Enter; false when it never came.
  bool PassStageCard() {
    for (int i = 0; i < 50 && manager->GetTopScreen()->GetName() != "stage_screen"; ++i) {
      Wait(10);
      Run();
    }
    if (manager->GetTopScreen()->GetName() != "stage_screen") return false;
    Wait(20);
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    Wait(20);
    Run();
    return true;
  }
  // Runs until the board waits for a move, however long the fill or a cascade takes; false when it never does.
  bool WaitForIdle(CGameField& field) {
    for (int i = 0; i < 50 && !(field.GetState() && field.GetState()->GetId() == STATE_IDLE); ++i) {
      Wait(10);
      Run();
    }
    return field.GetState() && field.GetState()->GetId() == STATE_IDLE;
  }
  // Plays a swap by mouse; false when the board has none.
  bool PlaySwap(CGameField& field) {
    const auto [a, b] = FindSwap(field);
    if (a.x < 0) return false;
    const CFieldGeometry& g = CFieldGeometry::Instance();
    Click(g.CellToPoint(a));
    Click(g.CellToPoint(b));
    return true;
  }
  std::string Log() const { return ReadFile(logFile); }
  // Two neighbouring cells whose swap makes a line, or {-1,-1} twice.
  static std::pair<KW::TPoint<int>, KW::TPoint<int>> FindSwap(CGameField& field) {
    for (int r = 0; r < field.GetRowCount(); ++r)
      for (int c = 0; c < field.GetColumnCount(); ++c)
        for (int r2 = r; r2 <= r + 1; ++r2)
          for (int c2 = c - 1; c2 <= c + 1; ++c2) {
            const KW::TPoint<int> a{r, c}, b{r2, c2};
            if (!(r2 > r || c2 > c) || !AreNeighbours(a, b) || !field.GetChipAt(a) || !field.GetChipAt(b)) continue;
            if (!field.GetChipAt(a)->CanMove() || !field.GetChipAt(b)->CanMove()) continue;
            field.SwapChips(a, b);
            const bool line = field.FormsLine(field.GetChipKindAt(a.x, a.y), a) ||
                              field.FormsLine(field.GetChipKindAt(b.x, b.y), b);
            field.SwapChips(a, b);
            if (line) return {a, b};
          }
    return {{-1, -1}, {-1, -1}};
  }

  std::string shots, logFile;
  GameAtFixedStep* application = nullptr;
  THolder<CGameManager> manager;
};

} // namespace gameprocess

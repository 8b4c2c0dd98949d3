// The in-game screen on the SDL engine with the built pack: level 1 from the pack's levels starts, a swap that
// makes a line is played with real mouse events, and a picture of the screen goes to build/screenshots.
#include "core/input/CGameProperties.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/CApplication.h"
#include "game/app/hud/CSvitok.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/players/CPlayerProfile.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

using KW::THolder;
using KW::HGENS::CGameManager;

class FixedStepApplication : public CApplication {
public:
  explicit FixedStepApplication(HGE* hge) : CApplication(hge, nullptr) {}
  bool Frame(float) override { return CApplication::Frame(20.f); }
};

std::vector<std::function<void()>> steps;
std::size_t nextStep = 0;

bool ScriptedFrame() {
  if (nextStep < steps.size()) steps[nextStep++]();
  const bool noScreenLeft = KW::HGENS::FrameFunc();
  return noScreenLeft || nextStep >= steps.size();
}

class GameProcessTest : public SdlTestEngine {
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
    application = new FixedStepApplication(engine.get());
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
    SdlTestEngine::TearDown();
  }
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
  std::string Log() const {
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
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
  FixedStepApplication* application = nullptr;
  THolder<CGameManager> manager;
};

TEST_F(GameProcessTest, LevelOneStartsAndASwapByMouseMakesALine) {
  manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", {}, "");
  THolder<KW::IScreen> top = manager->GetTopScreen();
  ASSERT_TRUE(top && top->GetName() == kGameProcessScreen);
  top->Activate();
  auto* screen = dynamic_cast<CGameProcessScreen*>(top.Get());
  ASSERT_NE(screen, nullptr);
  CGameField& field = screen->GetField();
  // The first stage's card comes once the screen is up: Enter sends it away.
  for (int i = 0; i < 50 && manager->GetTopScreen()->GetName() != "stage_screen"; ++i) {
    Wait(10);
    Run();
  }
  ASSERT_EQ(manager->GetTopScreen()->GetName(), "stage_screen");
  Wait(20);
  Do([] { PushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN); });
  Do([] { PushKey(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN); });
  Wait(20);
  Run();
  // The board flies in and waits for a move.
  for (int i = 0; i < 50 && !(field.GetState() && field.GetState()->GetId() == STATE_IDLE); ++i) {
    Wait(10);
    Run();
  }
  ASSERT_TRUE(field.GetState());
  ASSERT_EQ(field.GetState()->GetId(), STATE_IDLE);
  ASSERT_GT(field.GetRowCount(), 0);
  const auto [a, b] = FindSwap(field);
  ASSERT_GE(a.x, 0) << "no move on the board";
  const CFieldGeometry& g = CFieldGeometry::Instance();
  Click(g.CellToPoint(a));
  Click(g.CellToPoint(b));
  Do([this] { engine->System_Snapshot((shots + "/game_process_swap.png").c_str()); });
  Wait(30);
  Run();
  // The cascade runs its course, however long it is.
  for (int i = 0; i < 50 && field.GetState()->GetId() != STATE_IDLE; ++i) {
    Wait(10);
    Run();
  }
  Do([this] { engine->System_Snapshot((shots + "/game_process.png").c_str()); });
  Wait(2);
  Run();
  // Escape opens the in-game menu over the game.
  Do([] { PushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); });
  Do([] { PushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); });
  Wait(30);
  Do([this] { engine->System_Snapshot((shots + "/game_process_menu.png").c_str()); });
  Wait(2);
  Run();
  THolder<KW::IScreen> menu = manager->GetTopScreen();
  ASSERT_EQ(menu->GetName(), "in_game_menu_screen");
  // It lies above the board, the HUD and the word scroll.
  EXPECT_GT(menu->GetRoot()->GetLayer(), CSvitok::kLayer);
  EXPECT_EQ(field.movesMade, 1);
  EXPECT_GT(field.GetStrategy()->levelScore, 0);
  EXPECT_EQ(field.GetState()->GetId(), STATE_IDLE);
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
  EXPECT_TRUE(std::filesystem::exists(shots + "/game_process.png"));
}

} // namespace

// The in-game screen on the SDL engine with the built pack: a new player starts level 1 from the pack's levels,
// reads the stage card and the tutorial and makes the first move with real mouse events, and a picture of the
// screen goes to build/screenshots.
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

namespace {

using KW::THolder;
using KW::HGENS::CGameManager;

// The game's own application, on the scripted runs' fixed step.
class FixedStepGame : public CApplication {
public:
  explicit FixedStepGame(HGE* hge) : CApplication(hge, nullptr) {}
  bool Frame(float) override { return CApplication::Frame(20.f); }
};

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
    application = new FixedStepGame(engine.get());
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
    SdlTestEngine::TearDown();
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) steps.push_back([] {});
  }
  void Do(std::function<void()> action) { steps.push_back(std::move(action)); }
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

  std::string shots, logFile;
  FixedStepGame* application = nullptr;
  THolder<CGameManager> manager;
};

TEST_F(GameProcessTest, ANewPlayerReadsTheTutorialAndMakesTheFirstMoveByMouse) {
  manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", {}, "");
  THolder<KW::IScreen> top = manager->GetTopScreen();
  ASSERT_TRUE(top && top->GetName() == kGameProcessScreen);
  top->Activate();
  auto* screen = dynamic_cast<CGameProcessScreen*>(top.Get());
  ASSERT_NE(screen, nullptr);
  CGameField& field = screen->GetField();
  // As a player: the stage card and the explanations go with their "ok", then the tutorial's move (or, where the
  // board cannot make it, a move of the player's own), and the explanation that follows it.
  SdlBotInput hands(*engine);
  LevelBot bot(hands);
  const BotResult played = bot.Play(3000, 1);
  ASSERT_EQ(played.outcome, BotResult::Outcome::Playing) << played.reason;
  EXPECT_EQ(field.movesMade, 1);
  EXPECT_GT(field.GetStrategy()->levelScore, 0);
  // The first explanation was read, or left out on a board where its move makes no line; the second was read.
  const CPlayerProfile& player = CPlayerManager::Instance().GetCurrentProfile();
  EXPECT_TRUE(!player.tutorialHints[0] || Log().find("Tutorial step 0 dropped") != std::string::npos);
  EXPECT_FALSE(player.tutorialHints[2]);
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
  // It lies above the board and the HUD.
  EXPECT_EQ(menu->GetRoot()->GetLayer(), 1000);
  EXPECT_EQ(field.GetState()->GetId(), STATE_IDLE);
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
  EXPECT_NE(log.find("Create screen \"stage_screen\""), std::string::npos);
  EXPECT_NE(log.find("Create screen \"hint_screen\""), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shots + "/game_process.png"));
}

} // namespace

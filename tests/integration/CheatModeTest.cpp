// Cheat mode in the game on the SDL engine with the built pack: the code typed over the main menu shows its
// "select" button, which opens the cheat screen; the level number typed there starts that level, and a level
// without a file starts level 1 without counting the stages before the number typed.
#include "core/input/CGameProperties.h"
#include "engine/pictures/CResourceCache.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/CApplication.h"
#include "game/app/flow/CCheatClass.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"
#include "tests/integration/ScriptedFrames.h"

namespace {

using KW::THolder;

class CheatGame : public CApplication {
public:
  explicit CheatGame(HGE* hge) : CApplication(hge, &CCheatClass::Instance()) {}
  bool Frame(float) override { return CApplication::Frame(20.f); }
};

class CheatModeTest : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    const char* game = std::getenv("TARNOVIA_GAME_DIR");
    ASSERT_NE(game, nullptr);
    logFile = Path("cheat.log");
    ASSERT_TRUE(StartAsTheShell(logFile, ScriptedFrame));
    ASSERT_TRUE(engine->Resource_AttachPack((std::string(game) + "/resource.dat").c_str()));
    application = new CheatGame(engine.get());
    KW::HGENS::SetApplication(application);
    ASSERT_TRUE(application->Init());
    manager = KW::HGENS::CGameManager::GetInstance();
    manager->DestroyAllScreens();
    THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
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
    CFieldContext::Instance().cheatMode = false;
    manager.Reset();
    if (application) application->Shutdown();
    KW::HGENS::SetApplication(nullptr);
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
  std::string Top() {
    THolder<KW::IScreen> top = manager->GetTopScreen();
    return top ? top->GetName() : "";
  }
  void ClickAt(int x, int y) {
    Do([=] { PushMouse(SDL_MOUSEMOTION, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONDOWN, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONUP, x, y); });
    Do([] { PushMouse(SDL_MOUSEMOTION, 790, 590); });
  }
  // From the main menu through "select" and the cheat screen, with the number typed and Enter.
  void ChooseLevel(const char* number) {
    manager->CreateScreen(kMainScreen, kMainMenuLayout, {}, "");
    manager->GetTopScreen()->Activate();
    Wait(30);
    Run();
    THolder<KW::HGENS::CBaseControl> select = manager->GetTopScreen()->FindControl("select");
    ASSERT_TRUE(select);
    ASSERT_TRUE(select->IsVisible());
    const KW::CRect& r = select->GetRect();
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Wait(20);
    Run();
    ASSERT_EQ(Top(), "cheat_screen");
    Do([=] { PushText(number); });
    Wait(2);
    Do([] { PushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN); });
    Do([] { PushKey(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN); });
    Wait(40);
    Run();
  }
  std::string Log() const {
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string logFile;
  CheatGame* application = nullptr;
  THolder<KW::HGENS::CGameManager> manager;
};

TEST_F(CheatModeTest, TheCodeOpensTheWayFromTheMainMenuIntoTheChosenLevel) {
  manager->CreateScreen(kMainScreen, kMainMenuLayout, {}, "");
  manager->GetTopScreen()->Activate();
  Wait(30);
  Run();
  EXPECT_FALSE(manager->GetTopScreen()->FindControl("select")->IsVisible());
  Do([] { PushText("Quillbox"); });
  Wait(2);
  Run();
  ASSERT_TRUE(CFieldContext::Instance().cheatMode);
  manager->DestroyAllScreens();

  struct Case {
    const char* typed;
    int level;
  };
  const Case cases[] = {{"3", 3}, {"30", 1}}; // the pack has no level 30
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ChooseLevel(c.typed);
    ASSERT_TRUE(manager->FindScreen(kGameProcessScreen));
    EXPECT_FALSE(manager->FindScreen(kMainScreen));
    const CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
    EXPECT_EQ(profile.counters[PROFILE_LEVEL], c.level);
    EXPECT_EQ(profile.counters[PROFILE_STAGES], 0); // no stage was won on the way
    ASSERT_NE(CGameField::GetCurrent(), nullptr);
    EXPECT_EQ(CGameField::GetCurrent()->levelNumber, c.level);
    manager->DestroyAllScreens();
  }
  const std::string log = Log();
  EXPECT_NE(log.find("Load level Binary\\level_03"), std::string::npos);
  EXPECT_NE(log.find("Level 30 cannot be played: level 1 starts instead"), std::string::npos);
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
}

} // namespace

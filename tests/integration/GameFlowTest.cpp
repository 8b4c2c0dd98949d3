// The game's own application on the SDL engine with the built pack, frame by frame at a fixed step: the logos of
// setting.cfg, the loading screen, then the main menu asking for the first player's name; the options and in-game menu
// layouts with every control they need. Nothing the code asks for may be missing from the pack.
#include "core/input/CGameProperties.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/flow/CApplication.h"
#include "tests/integration/SdlTestEngine.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using KW::THolder;
using KW::HGENS::CGameManager;

constexpr float kStepMs = 50.f;

class FixedStepApplication : public CApplication {
public:
  FixedStepApplication(HGE* hge) : CApplication(hge, nullptr) {}
  bool Frame(float) override { return CApplication::Frame(kStepMs); }
};

// The top screen's name after every frame, until no screen is left or the frames run out.
std::vector<std::string> tops;
int framesLeft = 0;

bool RecordingFrame() {
  const bool noScreenLeft = KW::HGENS::FrameFunc();
  THolder<KW::IScreen> top = CGameManager::GetInstance()->GetTopScreen();
  tops.push_back(top ? top->GetName() : "");
  return noScreenLeft || --framesLeft <= 0;
}

class GameFlowTest : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    logFile = Path("game.log");
    ASSERT_TRUE(StartAsTheShell(logFile, RecordingFrame));
    ASSERT_TRUE(AttachThePack());
    application = new FixedStepApplication(engine.get());
    KW::HGENS::SetApplication(application); // the shell owns it
    ASSERT_TRUE(application->Init());
    tops.clear();
  }
  void TearDown() override {
    if (application) application->Shutdown();
    KW::HGENS::SetApplication(nullptr);
    application = nullptr;
    SdlTestEngine::TearDown();
  }
  void Run(int frames) {
    framesLeft = frames;
    engine->System_Start();
  }
  int Frames(const std::string& screen) const { return static_cast<int>(std::count(tops.begin(), tops.end(), screen)); }
  std::string Log() const { return ReadFile(logFile); }

  std::string logFile;
  FixedStepApplication* application = nullptr;
};

TEST_F(GameFlowTest, TheLogosAndTheLoadingScreenLeadToTheMainMenuThatAsksForAName) {
  Run(400);
  ASSERT_FALSE(tops.empty());
  EXPECT_EQ(tops.back(), "new_player_screen");
  EXPECT_GE(Frames("main_screen"), 1);
  // Two logos of 0.8 seconds each (setting.cfg) at 20 frames a second, then the loading screen, which loads a
  // texture a frame while its bar grows for at least 0.6 seconds.
  EXPECT_GE(Frames("splash_screen2"), 31);
  EXPECT_LE(Frames("splash_screen2"), 35);
  EXPECT_GE(Frames("splash_screen"), 12);
  EXPECT_FLOAT_EQ(KW::HGENS::CResourceCache::GetInstance()->GetProgress(), 1.f);
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
  EXPECT_EQ(log.find("Can't"), std::string::npos) << log;
}

TEST_F(GameFlowTest, TheOptionsAndTheInGameMenuFindAllTheirControls) {
  THolder<CGameManager> manager = CGameManager::GetInstance();
  manager->DestroyAllScreens();
  for (const auto& [type, layout] : {std::pair{"options_screen", "main_menu.screen_options"},
                                     std::pair{"in_game_menu_screen", "main_menu.ingame_menu"}}) {
    manager->CreateScreen(type, layout, {}, "");
    THolder<KW::IScreen> screen = manager->GetTopScreen();
    ASSERT_TRUE(screen && screen->GetName() == type) << type;
    screen->Activate();
    Run(12);
    const bool options = std::string(type) == "options_screen";
    for (const char* control : {"fullscreen", "cursor", "music", "volume"})
      EXPECT_TRUE(screen->FindControl(control)) << type << " " << control;
    for (const char* control : options ? std::vector<const char*>{"ok"}
                                       : std::vector<const char*>{"resume", "menu", "help"})
      EXPECT_TRUE(screen->FindControl(control)) << type << " " << control;
    manager->DestroyAllScreens();
  }
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
}

} // namespace

// The engine's window and states headless: title, full screen switched at run time, the mouse in logical
// pixels when the window is scaled, the frame-rate limit and the log file in the user's data folder.
#include "tests/integration/SdlTestEngine.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

class CSdlEngineTest : public SdlTestEngine {};

TEST_F(CSdlEngineTest, WindowFollowsTheStates) {
  HGE* hge = engine.get();
  hge->System_SetState(HGE_TITLE, "Tarnovia");
  ASSERT_TRUE(Start());
  auto* window = static_cast<SDL_Window*>(hge->System_GetState(HGE_HWND));
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Tarnovia");
  hge->System_SetState(HGE_TITLE, "Other");
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Other");
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  hge->System_SetState(HGE_WINDOWED, false);
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_FALSE(hge->System_GetState(HGE_WINDOWED));
  hge->System_SetState(HGE_WINDOWED, true);
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h); // the game's own size again, not the desktop's
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  hge->System_SetState(HGE_SCREENWIDTH, 640); // too late once the window is open
  EXPECT_EQ(hge->System_GetState(HGE_SCREENWIDTH), 800);
}

TEST_F(CSdlEngineTest, MouseIsInLogicalPixels) {
  ASSERT_TRUE(Start());
  HGE* hge = engine.get();
  auto* window = static_cast<SDL_Window*>(hge->System_GetState(HGE_HWND));
  SDL_SetWindowSize(window, 1600, 1200);
  SDL_PumpEvents();
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(window);
  motion.motion.x = 800;
  motion.motion.y = 300;
  SDL_PushEvent(&motion);
  static float x = -1, y = -1;
  hge->System_SetState(HGE_FRAMEFUNC, [] {
    HGE* h = hgeCreate(HGE_VERSION);
    h->Input_GetMousePos(&x, &y);
    h->Release();
    return true;
  });
  ASSERT_TRUE(hge->System_Start());
  EXPECT_FLOAT_EQ(x, 400.f);
  EXPECT_FLOAT_EQ(y, 150.f);
}

TEST_F(CSdlEngineTest, InitiateFailsWithoutAVideoDriver) {
  const std::string driver = getenv("SDL_VIDEODRIVER");
  setenv("SDL_VIDEODRIVER", "no such driver", 1);
  EXPECT_FALSE(engine->System_Initiate());
  setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
  EXPECT_NE(engine->System_GetErrorMessage(), "");
  engine->System_Shutdown();
  EXPECT_EQ(engine->Texture_Create(4, 4), 0u);
  EXPECT_TRUE(engine->System_Initiate()); // a later try with a driver works
}

TEST_F(CSdlEngineTest, FrameRateLimitSpacesTheFrames) {
  HGE* hge = engine.get();
  hge->System_SetState(HGE_FPS, 100);
  ASSERT_TRUE(Start());
  static std::vector<float> deltas;
  deltas.clear();
  hge->System_SetState(HGE_FRAMEFUNC, [] {
    HGE* h = hgeCreate(HGE_VERSION);
    deltas.push_back(h->Timer_GetDelta());
    h->Release();
    return deltas.size() == 5;
  });
  ASSERT_TRUE(hge->System_Start());
  ASSERT_EQ(deltas.size(), 5u);
  // The first frame counts from the start of the loop; every frame waits for its 10 ms.
  for (float delta : deltas) EXPECT_GE(delta, 0.0099f);
}

TEST_F(CSdlEngineTest, LogGoesToTheDataFolder) {
  HGE* hge = engine.get();
  hge->System_Log("Load level %s", "level_01");
  std::ifstream file(hge->System_GetState(HGE_DATAPATH) + "tarnovia.log");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "Load level level_01\n");
  EXPECT_EQ(hge->System_GetState(HGE_DATAPATH), folder + "/Kestrel Works/Tarnovia/");
}

TEST_F(CSdlEngineTest, TheDataFolderIsMadeAgainWhenItWasRemovedMeanwhile) {
  const std::string data = engine->System_GetState(HGE_DATAPATH);
  ASSERT_FALSE(data.empty());
  std::filesystem::remove_all(folder + "/Kestrel Works");
  EXPECT_EQ(engine->System_GetState(HGE_DATAPATH), data);
  EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(CSdlEngineTest, WithoutADataFolderTheEngineSaysSoAndWritesNothingElsewhere) {
  // The data folder would lie below a plain file: it cannot be made.
  std::ofstream(folder + "/plain") << "x";
  setenv("XDG_DATA_HOME", (folder + "/plain/data").c_str(), 1);
  char* base = SDL_GetBasePath();
  const std::string beside = std::string(base ? base : "") + "tarnovia.log";
  SDL_free(base);
  const bool logBeside = std::filesystem::exists(beside);
  testing::internal::CaptureStderr();
  std::unique_ptr<CSdlEngine> homeless = CSdlEngine::Create();
  homeless->System_Log("a line");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("No data folder for the player"), std::string::npos) << said;
  EXPECT_NE(said.find("a line"), std::string::npos);
  EXPECT_EQ(homeless->System_GetState(HGE_DATAPATH), "");
  EXPECT_EQ(std::filesystem::exists(beside), logBeside);
  EXPECT_FALSE(std::filesystem::exists("tarnovia.log"));
  ASSERT_TRUE(homeless->System_Initiate());
  EXPECT_FALSE(homeless->System_Snapshot("shot.png")); // no folder to write it to
  EXPECT_FALSE(std::filesystem::exists("shot.png"));
}

} // namespace

// The framework application: the frame-time clamp and its log line, Init and Shutdown on the screen manager.
#include "engine/startup/CApplication.h"

#include "engine/screens/CGameManager.h"
#include "engine/startup/Services.h"
#include "engine/startup/ShellCallbacks.h"
#include "tests/support/FakeHGE.h"

#include "tests/engine/support/ResourceScript.h"

#include <gtest/gtest.h>
#include <vector>

using namespace KW::HGENS;

namespace {

// A screen manager that records what the application asks of it.
struct RecordingManager : CGameManager {
  // The frame times as they arrive here, after the application's clamp, so the clamp can be read
  // from this list.
  std::vector<float> updates;
  std::vector<std::string> calls;
  // The answer of every Update; false tells the application to end the game.
  bool keepRunning = true;
  void RegisterScreen(const std::string& type, KW::ScreenFactory) override { calls.push_back("Register " + type); }
  bool Update(float* dt) override {
    updates.push_back(*dt);
    return keepRunning;
  }
  void SaveSettings() override { calls.push_back("SaveSettings"); }
  void Shutdown() override { calls.push_back("Shutdown"); }
};

// Reaches the manager member of the base class, so a test can put the recorder in place without
// running Init.
struct TestApplication : CApplication {
  explicit TestApplication(HGE* hge) : CApplication(hge) {}
  KW::THolder<RecordingManager> recording = KW::MakeHolder<RecordingManager>();
  // Both holders share one manager, so its lists stay readable whatever the application does with
  // its own holder.
  void UseRecordingManager() { manager = recording; }
};

} // namespace

TEST(CApplication, FramesLongerThan50msAreLoggedAndPlayedAs50) {
  FakeHGE hge;
  TestApplication app(&hge);
  app.UseRecordingManager();
  EXPECT_TRUE(app.Frame(20.f));
  EXPECT_TRUE(app.Frame(50.f));
  EXPECT_TRUE(app.Frame(120.f));
  // Exactly 50 passes unchanged and without a log line; just the 120 ms frame is cut.
  EXPECT_EQ(app.recording->updates, (std::vector<float>{20.f, 50.f, 50.f}));
  ASSERT_EQ(hge.logLines.size(), 1u);
  // The line shows the time before the clamp, 120 and not 50.
  EXPECT_EQ(hge.logLines[0], "if(fDeltaTimeTmp > 50) fDeltaTimeTmp == 120.000000");
  app.recording->keepRunning = false;
  EXPECT_FALSE(app.Frame(16.f));
}

TEST(CApplication, FrameWithoutAManagerEndsTheGame) {
  FakeHGE hge;
  CApplication app(&hge);
  EXPECT_FALSE(app.Frame(16.f));
}

TEST(CApplication, ShutdownClosesTheManagerBeforeSavingSettings) {
  FakeHGE hge;
  TestApplication app(&hge);
  app.UseRecordingManager();
  app.Shutdown();
  EXPECT_EQ(app.recording->calls, (std::vector<std::string>{"Shutdown", "SaveSettings"}));
}

TEST(CApplication, InitTakesTheManagerAndRoutesTypedCharacters) {
  FakeHGE hge;
  // An empty resource script is enough for Init to succeed.
  ResourceScript::ServeSource(hge, "");
  CApplication app(&hge);
  EXPECT_TRUE(app.Init());
  EXPECT_NE(hge.charFunc, nullptr);
  // No screen was registered and shown: the first frame ends the game.
  EXPECT_FALSE(app.Frame(16.f));
  app.Shutdown();
}

TEST(CApplication, FrameFunctionPassesTheEngineDeltaInMillisecondsAndEndsWithTheManager) {
  FakeHGE hge;
  auto* app = new TestApplication(&hge);
  app->UseRecordingManager();
  // FrameFunc takes no arguments and finds its application through this call, so it has to come
  // first.
  SetApplication(app);
  hge.SetDelta(0.02f);
  // The engine's convention is the reverse of Frame's: false keeps the loop running and true ends
  // it.
  EXPECT_FALSE(FrameFunc());
  hge.SetDelta(0.25f);
  app->recording->keepRunning = false;
  EXPECT_TRUE(FrameFunc());
  ASSERT_EQ(app->recording->updates.size(), 2u);
  // 0.02f seconds is not exact in binary, hence the tolerance; the clamped 50 below can be
  // compared exactly.
  EXPECT_NEAR(app->recording->updates[0], 20.f, 1e-3);
  EXPECT_EQ(app->recording->updates[1], 50.f);
  EXPECT_EQ(hge.CountLog("if(fDeltaTimeTmp > 50) fDeltaTimeTmp == 250.000000"), 1);
  SetApplication(nullptr);
}

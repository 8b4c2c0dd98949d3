// Headless runs driven frame by frame: the framework's application on a fixed 20 ms step, a list of steps of which
// one runs before each frame until the list is done, and a fixture that shows screens of the built pack with them.
#pragma once

#include "engine/screens/CGameManager.h"
#include "engine/startup/CApplication.h"
#include "engine/startup/ShellCallbacks.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

// An application (the framework's or the game's) on a fixed 20 ms step.
template <class Application> class TFixedStepApplication : public Application {
public:
  using Application::Application;
  bool Frame(float) override { return Application::Frame(20.f); }
};
using FixedStepApplication = TFixedStepApplication<KW::HGENS::CApplication>;

// What the next frames do: a step runs once before a frame; the loop ends after the last.
inline std::vector<std::function<void()>> steps;
inline std::size_t nextStep = 0;

inline bool ScriptedFrame() {
  if (nextStep < steps.size()) steps[nextStep++]();
  const bool noScreenLeft = KW::HGENS::FrameFunc();
  return noScreenLeft || nextStep >= steps.size();
}

// Screens of the built pack on the SDL engine: a test schedules steps, runs them, and reads the results, the
// screenshots in build/screenshots and the log.
class ScriptedRunTest : public SdlTestEngine {
protected:
  // Call first in SetUp; fails the test when the game folder, the engine or the application does not start.
  void StartRun(const std::string& logName) {
    SdlTestEngine::SetUp();
    FindGameFolders(game, shots);
    if (HasFatalFailure()) return;
    logFile = Path(logName);
    ASSERT_TRUE(StartAsTheShell(logFile, ScriptedFrame));
    ASSERT_TRUE(engine->Resource_AttachPack((game + "/resource.dat").c_str()));
    application = MakeApplication();
    KW::HGENS::SetApplication(application);
    steps.clear();
    nextStep = 0;
    ASSERT_TRUE(application->Init());
    manager = KW::HGENS::CGameManager::GetInstance();
  }
  // The framework's application; a test of the game's flow brings the game's.
  virtual KW::HGENS::CApplication* MakeApplication() { return new FixedStepApplication(engine.get()); }
  void TearDown() override {
    if (application) application->Shutdown();
    KW::HGENS::SetApplication(nullptr);
    manager.Reset();
    SdlTestEngine::TearDown();
  }

  void Open(const std::string& type, const std::string& layout, const std::string& argument = "") {
    manager->CreateScreen(type, layout, KW::THolder<KW::IScene>(), argument);
    manager->GetTopScreen()->Activate();
  }
  void Do(std::function<void()> action) { steps.push_back(std::move(action)); }
  // Moves the cursor there and presses and releases the left button, a frame each.
  void Press(int x, int y) {
    Do([=] { PushMouse(SDL_MOUSEMOTION, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONDOWN, x, y); });
    Do([=] { PushMouse(SDL_MOUSEBUTTONUP, x, y); });
  }
  void Snapshot(const std::string& name) {
    Do([this, name] { engine->System_Snapshot((shots + "/" + name).c_str()); });
  }
  std::string Log() const { return ReadFile(logFile); }
  void ExpectCleanLog() {
    const std::string log = Log();
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    EXPECT_EQ(log.find("NOT FOUND"), std::string::npos) << log;
  }

  std::string game, shots, logFile;
  KW::HGENS::CApplication* application = nullptr;
  KW::THolder<KW::HGENS::CGameManager> manager;
  std::vector<std::string> results;
};

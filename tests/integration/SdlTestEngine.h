// A fixture that runs the real SDL engine headless in a scratch folder of its own.
#pragma once

#include "core/input/CGameProperties.h"
#include "engine/startup/ShellCallbacks.h"
#include "platform/sdl/CSdlEngine.h"
#include "tests/integration/ShellStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

class SdlTestEngine : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/tarnovia-sdl-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    // The log and the settings go to the scratch folder, not to the user's data folder.
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    engine = CSdlEngine::Create();
    hgeInstall(engine.get());
  }

  // The built game folder (TARNOVIA_GAME_DIR) and the screenshot folder beside it, made when missing.
  void FindGameFolders(std::string& game, std::string& shots) {
    const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
    ASSERT_NE(gameDir, nullptr);
    game = gameDir;
    shots = game + "/../screenshots";
    std::filesystem::create_directories(shots);
  }

  void TearDown() override {
    hgeInstall(nullptr);
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  bool Start() {
    engine->System_SetState(HGE_USESOUND, true);
    return engine->System_Initiate();
  }

  // Attaches the built game's resource pack (TARNOVIA_GAME_DIR), as the game does at start-up.
  bool AttachThePack() {
    const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
    return gameDir && engine->Resource_AttachPack((std::string(gameDir) + "/resource.dat").c_str());
  }

  // Starts the engine as the shell does (ShellStart.h).
  bool StartAsTheShell(const std::string& logFile, hgeCallback frame) {
    return StartEngineAsTheShell(*engine, logFile, frame);
  }

  std::string Path(const std::string& name) const { return folder + "/" + name; }
  // The whole text of a file (a log), empty when it cannot be read.
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string folder;
  std::unique_ptr<CSdlEngine> engine;
};

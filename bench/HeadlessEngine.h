// The real SDL engine, started headless on the software renderer for benchmarks.
#pragma once

#include "platform/sdl/CSdlEngine.h"

#include <cstdlib>
#include <memory>

// Installs and initiates the engine, silent and without a log file; null when it cannot start.
inline std::unique_ptr<CSdlEngine> StartHeadlessEngine() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::unique_ptr<CSdlEngine> engine = CSdlEngine::Create();
  hgeInstall(engine.get());
  engine->System_SetState(HGE_USESOUND, false);
  engine->System_SetState(HGE_LOGFILE, "");
  if (!engine->System_Initiate()) {
    hgeInstall(nullptr);
    return nullptr;
  }
  return engine;
}

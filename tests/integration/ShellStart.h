// Starting the real SDL engine as the game's shell does, for the headless tests and the soak benchmark.
#pragma once

#include "core/input/CGameProperties.h"
#include "engine/startup/ShellCallbacks.h"
#include "platform/sdl/CSdlEngine.h"

#include <string>

// 800x600 windowed with no frame limit, logging to logFile, with the shell's focus callbacks, the key map and
// the given frame function.
inline bool StartEngineAsTheShell(CSdlEngine& engine, const std::string& logFile, hgeCallback frame) {
  engine.System_SetState(HGE_LOGFILE, logFile.c_str());
  engine.System_SetState(HGE_FRAMEFUNC, frame);
  engine.System_SetState(HGE_FOCUSGAINFUNC, KW::HGENS::FocusGainFunc);
  engine.System_SetState(HGE_FOCUSLOSTFUNC, KW::HGENS::FocusLostFunc);
  engine.System_SetState(HGE_WINDOWED, true);
  engine.System_SetState(HGE_SCREENWIDTH, 800);
  engine.System_SetState(HGE_SCREENHEIGHT, 600);
  engine.System_SetState(HGE_FPS, 0);
  KW::GetGameProperties()->width = 800;
  KW::GetGameProperties()->height = 600;
  engine.System_SetState(HGE_USESOUND, true);
  if (!engine.System_Initiate()) return false;
  KW::HGENS::FocusGainFunc();
  KW::HGENS::BuildKeyMap();
  return true;
}

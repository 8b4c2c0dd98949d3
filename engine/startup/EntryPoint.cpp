// The program's entry point.
#include "engine/startup/EntryPoint.h"

#include "core/input/CGameProperties.h"
#include "core/io/TextConversion.h"
#include "core/object/Log.h"
#include "engine/startup/CCommandLine.h"
#include "engine/startup/CompileResourceScript.h"
#include "engine/startup/ShellCallbacks.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace KW::HGENS {

namespace {

// The framework core's log lines go to the engine's log while there is an engine.
void LogToEngine(const char* line) {
  // Takes a reference for this one line and gives it back below, so the log sink never keeps the
  // engine alive.
  HGE* hge = hgeCreate(HGE_VERSION);
  if (!hge) {
    std::fprintf(stderr, "%s\n", line);
    return;
  }
  hge->System_LogLine(line);
  hge->Release();
}

bool NeedsQuotes(const char* arg) {
  // Unquoted, an empty argument would vanish, since CCommandLine skips runs of white space.
  if (!*arg) return true;
  for (const char* p = arg; *p; ++p)
    if (std::isspace(static_cast<unsigned char>(*p))) return true;
  return false;
}

void SetScreenSize(HGE* hge, CGameProperties& properties, int mode) {
  // Any other mode leaves both the engine's size and the game properties as they were.
  if (mode != 0 && mode != 1) return;
  const int width = mode == 0 ? 640 : 800;
  const int height = mode == 0 ? 480 : 600;
  hge->System_SetState(HGE_SCREENWIDTH, width);
  hge->System_SetState(HGE_SCREENHEIGHT, height);
  properties.width = width;
  properties.height = height;
}

// Everything between engine set-up and engine shutdown; false when the application could not start.
bool RunGame(HGE* hge, const ApplicationDescriptor& descriptor) {
  FocusGainFunc();
  BuildKeyMap();
  // Attached before Init, which loads the resources.
  hge->Resource_AttachPack("resource.dat");
  CApplication* application = descriptor.createApplication ? descriptor.createApplication(hge) : nullptr;
  // The shell owns the application from here on, so nothing in this function deletes it.
  SetApplication(application);
  if (!application) return false;
  const bool started = application->Init();
  // Runs the frame loop and returns only when the game ends.
  if (started) hge->System_Start();
  else hge->System_Log("The game could not start; see the lines above");
  // Also runs after a failed Init. CApplication copes with that: its manager is still empty, so it
  // skips the manager's shutdown and the saving and only unloads the resources.
  application->Shutdown();
  return started;
}

} // namespace

ApplicationDescriptor DefaultApplicationDescriptor() { return {"Tarnovia", true, CreateFrameworkApplication, 1, 5}; }

int RunEntryPoint(const ApplicationDescriptor& descriptor, const std::string& commandLine,
                  const std::string& arguments) {
  CCommandLine command(commandLine);
  command.Split();
  // Four arguments are the program name, the switch, the source and the destination. The test
  // comes before the engine is created, so the tool opens no window.
  if (command.GetCount() >= 4 && std::strcmp(command.GetArg(1), "/cr") == 0)
    return CompileResourceScript(command.GetArg(2), command.GetArg(3)) ? 0 : 1;

  HGE* hge = hgeCreate(HGE_VERSION);
  if (!hge) {
    Log("No engine to run the game on");
    return 1;
  }
  SetLogSink(LogToEngine);
  // These states are set before System_Initiate because the engine creates its window from them.
  hge->System_SetState(HGE_FRAMEFUNC, FrameFunc);
  hge->System_SetState(HGE_TITLE, descriptor.title);
  hge->System_SetState(HGE_WINDOWED, descriptor.windowed);
  hge->System_SetState(HGE_FOCUSGAINFUNC, FocusGainFunc);
  hge->System_SetState(HGE_FOCUSLOSTFUNC, FocusLostFunc);
  hge->System_SetState(HGE_USESOUND, true);
  hge->System_SetState(HGE_FXVOLUME, 0);
  hge->System_SetState(HGE_MUSVOLUME, 0);

  THolder<CGameProperties> properties = GetGameProperties();
  if (!arguments.empty()) (*properties)["TestLevelFromLevelEditor"] = Utf8ToWide(arguments);
  SetScreenSize(hge, *properties, descriptor.resolutionMode);
  // The division is in whole numbers: 5 gives 200 and 3 gives 333. A divisor below 1 gives 0,
  // which the engine takes as no limit, and avoids dividing by zero.
  hge->System_SetState(HGE_FPS, descriptor.frameDivisor < 1 ? 0 : 1000 / descriptor.frameDivisor);
  hge->System_SetState(HGE_HIDEMOUSE, false);

  int result = 0;
  if (hge->System_Initiate()) {
    if (!RunGame(hge, descriptor)) result = 1;
  } else {
    hge->System_Log("Can't start the engine: %s", hge->System_GetErrorMessage().c_str());
    result = 1;
  }
  // Reached after a failed start as well, so the engine is shut down and the reference from
  // hgeCreate returned on both paths.
  hge->System_Shutdown();
  hge->Release();
  return result;
}

int RunEntryPoint(const ApplicationDescriptor& descriptor, int argc, const char* const* argv) {
  // Two texts are built because their readers differ: the first is quoted so that Split recovers
  // the arguments, the second is plain because it is used whole as the level name.
  return RunEntryPoint(descriptor, JoinCommandLine(argc, argv), JoinArguments(argc, argv));
}

std::string JoinCommandLine(int argc, const char* const* argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    if (i) line += ' ';
    // The arguments game, /cr, my file.txt and out give: game /cr "my file.txt" out. Split turns
    // that back into the same four.
    const bool quote = NeedsQuotes(argv[i]);
    if (quote) line += '"';
    line += argv[i];
    if (quote) line += '"';
  }
  return line;
}

std::string JoinArguments(int argc, const char* const* argv) {
  std::string text;
  // With only the program name the loop does not run, and the empty result makes RunEntryPoint
  // leave the level variable unset.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

} // namespace KW::HGENS

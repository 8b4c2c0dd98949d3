// The program's entry point: the "/cr" tool mode, or the engine set up and the game run.
#pragma once

#include "engine/startup/CApplication.h"

#include <string>

namespace KW::HGENS {

struct ApplicationDescriptor {
  const char* title;   // the window title
  bool windowed;
  CApplication* (*createApplication)(HGE* hge); // a new application, owned by the shell
  int resolutionMode;  // 0 is 640x480, 1 is 800x600, anything else sets no size
  int frameDivisor;    // frame-rate limit = 1000 / frameDivisor; none below 1
};

// "Tarnovia", windowed, 800x600, at most 200 frames a second, with the framework's application.
ApplicationDescriptor DefaultApplicationDescriptor();

// commandLine: the whole command line, program name first (arguments with spaces quoted).
// arguments: the text after the program name; when not empty it is the level file to play.
// Returns 0, or 1 when the engine or the application cannot start, or the "/cr" tool fails.
int RunEntryPoint(const ApplicationDescriptor& descriptor, const std::string& commandLine,
                  const std::string& arguments);
// The same from main's arguments, as the shell has split them.
int RunEntryPoint(const ApplicationDescriptor& descriptor, int argc, const char* const* argv);

// The command line rebuilt from split arguments: joined by spaces, an argument with white space (or an empty one)
// in double quotes.
std::string JoinCommandLine(int argc, const char* const* argv);
// The arguments after the program name, joined by single spaces, as typed: "tarnovia my level" names "my level".
std::string JoinArguments(int argc, const char* const* argv);

} // namespace KW::HGENS

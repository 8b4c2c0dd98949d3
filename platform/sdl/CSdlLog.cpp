// The engine's log: standard error and a file.
#include "platform/sdl/CSdlLog.h"

CSdlLog::~CSdlLog() {
  if (file) std::fclose(file);
}

void CSdlLog::SetFile(const std::string& newPath) {
  if (newPath == path) return;
  if (file) std::fclose(file);
  file = nullptr;
  opened = false;
  path = newPath;
}

void CSdlLog::Line(const char* line) {
  std::fprintf(stderr, "%s\n", line);
  if (!opened && !path.empty()) {
    opened = true;
    file = std::fopen(path.c_str(), "w");
    if (!file) std::fprintf(stderr, "Can't open log file %s\n", path.c_str());
  }
  if (file) {
    std::fprintf(file, "%s\n", line);
    // A crash must not take the last lines with it.
    std::fflush(file);
  }
}

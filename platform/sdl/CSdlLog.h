// The engine's log: every line goes to standard error and to a file in the user's data folder.
#pragma once

#include <cstdio>
#include <string>

class CSdlLog {
public:
  CSdlLog() = default;
  ~CSdlLog();
  CSdlLog(const CSdlLog&) = delete;
  CSdlLog& operator=(const CSdlLog&) = delete;

  // The file is opened (and emptied) when the first line after this call is written.
  void SetFile(const std::string& path);
  void Line(const char* line);

private:
  std::string path;
  std::FILE* file = nullptr;
  bool opened = false; // the open was tried, whether or not it worked
};

// Whole files by name: from the attached packs first, then from disk beside the executable or below the
// current directory.
#pragma once

#include "platform/hgeTypes.h"
#include "platform/sdl/CZipPack.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CResourceLoader {
public:
  using LogFunc = std::function<void(const std::string&)>;

  // `baseFolder` ends in '/': where the game's own files lie (the executable's folder).
  CResourceLoader(std::string baseFolder, LogFunc log);

  bool AttachPack(const char* filename, const char* password);
  // A buffer from std::malloc with one zero byte past the end, or null when no pack and no file has it.
  void* Load(const char* filename, DWORD* size) const;
  static void Free(void* data);

  // The disk path a relative name stands for in the game's folder ('\' turned to '/').
  std::string MakePath(const char* filename) const;
  // The existing file a name stands for: as given when absolute, else in the game's folder, else below the
  // current directory; each also found when only the case of its letters differs. Empty when none exists.
  std::string FindOnDisk(const char* filename) const;

private:
  std::string baseFolder;
  LogFunc log;
  std::vector<std::unique_ptr<CZipPack>> packs;
};

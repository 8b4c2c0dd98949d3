// The settings file's place and its writer.
#include "engine/screens/SettingsFile.h"

#include "core/io/TextConversion.h"
#include "engine/io/CDataOutputStream.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace KW::HGENS {

std::string GetSettingsPath(const std::string& fileName) {
  hgeHandle hge;
  if (!hge) return {};
  std::string folder = hge->System_GetStateString(HGE_DATAPATH);
  // No folder means no file: never fall back to a path at the file-system root.
  if (folder.empty()) return {};
  if (folder.back() != '/') folder += '/';
  return folder + fileName;
}

THolder<IDataOutputStream> OpenSettingsForWrite(const std::string& path) {
  if (path.empty()) return {};
  THolder<IDataOutputStream> stream = CDataOutputStream::Create();
  if (!stream->Open(Utf8ToWide(path))) return {};
  return stream;
}

void RemoveStaleSettingsTemporaries(const std::string& path) {
  if (path.empty()) return;
  namespace fs = std::filesystem;
  const fs::path file(path);
  // The names mkstemp makes for the file output stream: six letters or digits after ".tmp.".
  const std::string prefix = file.filename().string() + ".tmp.";
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      continue;
    std::error_code removeError;
    if (it->is_regular_file(removeError) && fs::remove(it->path(), removeError)) ++removed;
  }
  hgeHandle hge;
  if (removed && hge) hge->System_Log("Removed %d temporary files of saves that did not finish", removed);
}

} // namespace KW::HGENS

// The settings file's place, its writer and its bounded reader.
#include "engine/SettingsFile.h"

#include "core/TextConversion.h"
#include "engine/Services.h"
#include "platform/hgeHandle.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace KW::HGENS {

// Builds the settings path inside the engine's data folder, opens an output stream on such a path,
// and serves reads from a copy of the file held in memory. OpenPath must succeed before Read or
// Skip can deliver bytes; both advance one position and let Take cut a request to what is left. An
// empty path stands for failure: the writer answers it with an empty holder, the reader with
// Missing.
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
  THolder<IDataOutputStream> stream = CreateDataOutputStream();
  if (!stream->Open(Utf8ToWide(path))) return {};
  return stream;
}

CSettingsInputStream::OpenResult CSettingsInputStream::OpenPath(const std::string& path) {
  bytes.clear();
  position = 0;
  overrun = false;
  if (path.empty()) return OpenResult::Missing;
  std::error_code error;
  // If the existence check itself fails, the open below decides, so trouble reaching the file is
  // not mistaken for its absence.
  if (!std::filesystem::exists(path, error) && !error) return OpenResult::Missing;
  std::ifstream in(path, std::ios::binary);
  if (!in) return OpenResult::Unreadable;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::size_t>(size) > kMaxSize) return OpenResult::Unreadable;
  in.seekg(0);
  bytes.resize(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    bytes.clear();
    return OpenResult::Unreadable;
  }
  return OpenResult::Opened;
}

// With 10 bytes held and position 8, a request for 4 returns 2 and sets overrun, which stays set
// until the next OpenPath.
unsigned CSettingsInputStream::Take(unsigned n) {
  const std::size_t left = bytes.size() - position;
  if (n > left) {
    overrun = true;
    n = static_cast<unsigned>(left);
  }
  return n;
}

int CSettingsInputStream::Read(void* buffer, unsigned n) {
  n = Take(n);
  if (n) std::memcpy(buffer, bytes.data() + position, n);
  position += n;
  return static_cast<int>(n);
}

int CSettingsInputStream::Skip(unsigned n) {
  n = Take(n);
  position += n;
  return static_cast<int>(n);
}

} // namespace KW::HGENS

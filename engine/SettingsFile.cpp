// The settings file's place and its streams.
#include "engine/SettingsFile.h"

#include "platform/hgeHandle.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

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
  THolder<CSettingsOutputStream> stream(new CSettingsOutputStream);
  if (!stream->OpenPath(path)) return {};
  return THolder<IDataOutputStream>(stream.Get());
}

CSettingsOutputStream::~CSettingsOutputStream() { Discard(); }

bool CSettingsOutputStream::OpenPath(const std::string& path) {
  Discard();
  failed = false;
  if (path.empty()) return false;
  finalPath = path;
  tempPath = path + ".XXXXXX";
  int fd = mkstemp(tempPath.data());
  if (fd < 0) {
    tempPath.clear();
    return false;
  }
  file = fdopen(fd, "wb");
  if (!file) {
    ::close(fd);
    Discard();
    return false;
  }
  return true;
}

int CSettingsOutputStream::Write(const void* buffer, unsigned n) {
  if (!file || failed) return 0;
  if (n && std::fwrite(buffer, 1, n, file) != n) failed = true;
  return failed ? 0 : static_cast<int>(n);
}

int CSettingsOutputStream::Skip(unsigned n) {
  const unsigned char zero = 0;
  int written = 0;
  for (unsigned i = 0; i < n; ++i) written += Write(&zero, 1);
  return written;
}

bool CSettingsOutputStream::Close() {
  if (!file) return false;
  bool ok = !failed && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  ok = std::fclose(file) == 0 && ok;
  file = nullptr;
  if (ok && std::rename(tempPath.c_str(), finalPath.c_str()) == 0) {
    tempPath.clear();
    return true;
  }
  failed = true;
  Discard();
  return false;
}

void CSettingsOutputStream::Discard() {
  if (file) {
    std::fclose(file);
    file = nullptr;
  }
  if (!tempPath.empty()) {
    std::remove(tempPath.c_str());
    tempPath.clear();
  }
}

CSettingsInputStream::OpenResult CSettingsInputStream::OpenPath(const std::string& path) {
  bytes.clear();
  position = 0;
  overrun = false;
  if (path.empty()) return OpenResult::Missing;
  std::error_code error;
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

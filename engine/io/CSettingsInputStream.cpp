// The settings file's bounded reader.
#include "engine/io/CSettingsInputStream.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace KW::HGENS {

// OpenPath loads the whole file into a byte vector; Read and Skip then both go through Take, which
// trims a request to what remains. The position never passes the vector's end, so the subtraction
// in Take cannot wrap.
CSettingsInputStream::OpenResult CSettingsInputStream::OpenPath(const std::string& path) {
  bytes.clear();
  position = 0;
  overrun = false;
  if (path.empty()) return OpenResult::Missing;
  std::error_code error;
  // Only a definite "no" counts as missing; when the check itself fails, opening the file decides.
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
  // With 3 bytes left, a request for 8 becomes 3 and sets the flag; a request for exactly 3 does
  // not.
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

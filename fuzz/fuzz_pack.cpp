// Fuzzes the resource pack: any bytes are opened as a zip archive, and every entry it lists is looked up and read.
#include "platform/sdl/CZipPack.h"

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

// Writes the input to a file, since the pack is opened by path, then opens the same file a second
// time with libzip to learn the entry names it asks the pack for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made once per process; each run truncates and rewrites the same file.
  static const std::string file = [] {
    char pattern[] = "/tmp/tarnovia-fuzz-pack-XXXXXX";
    return std::string(mkdtemp(pattern) ? pattern : "/tmp") + "/resource.dat";
  }();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  const std::unique_ptr<CZipPack> pack = CZipPack::Open(file, nullptr, &error);
  if (!pack) return 0;
  zip* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
  const zip_int64_t count = archive ? zip_get_num_entries(archive, 0) : 0;
  // At most 64 entries are tried, which bounds the time of one run.
  for (zip_int64_t i = 0; i < count && i < 64; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name || !pack->Contains(name)) continue;
    DWORD length = 0;
    void* bytes = pack->Read(name, &length, &error);
    std::free(bytes);
  }
  // Closes the archive without writing anything back.
  if (archive) zip_discard(archive);
  return 0;
}

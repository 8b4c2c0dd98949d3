// The binary file input stream.
#include "engine/io/CDataInputStream.h"

#include "core/io/TextConversion.h"

namespace KW::HGENS {

// Reads a binary file through a C FILE. Open replaces the file already held and sets the failed
// flag afresh; Read and Skip share one file position, and a short transfer raises the flag until
// the next Open.
THolder<IDataInputStream> CDataInputStream::Create() { return THolder<IDataInputStream>(new CDataInputStream()); }

CDataInputStream::~CDataInputStream() {
  if (file) std::fclose(file);
}

bool CDataInputStream::Open(const std::wstring& path) {
  if (file) std::fclose(file);
  file = std::fopen(WideToUtf8(path).c_str(), "rb");
  failed = file == nullptr;
  return file != nullptr;
}

int CDataInputStream::Read(void* buffer, unsigned n) {
  if (!file || n == 0) {
    if (n > 0) failed = true;
    return 0;
  }
  const std::size_t got = std::fread(buffer, 1, n, file);
  if (got < n) failed = true;
  return static_cast<int>(got);
}

int CDataInputStream::Skip(unsigned n) {
  // Skipping reads into a scratch buffer, so the end is noticed as in Read: 10000 bytes go as
  // 4096, 4096 and 1808.
  unsigned char scratch[4096];
  unsigned dropped = 0;
  while (dropped < n) {
    const unsigned want = std::min<unsigned>(n - dropped, sizeof(scratch));
    const int got = Read(scratch, want);
    dropped += static_cast<unsigned>(got);
    if (got < static_cast<int>(want)) break;
  }
  return static_cast<int>(dropped);
}

} // namespace KW::HGENS

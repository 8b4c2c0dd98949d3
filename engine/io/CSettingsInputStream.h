// The settings file read whole into memory: reads return what is really there and notice a read past the end,
// so a cut or foreign file can be told apart from a good one.
#pragma once

#include "core/io/IDataInputStream.h"

#include <string>
#include <vector>

namespace KW::HGENS {

class CSettingsInputStream : public IDataInputStream, public CInputStream {
public:
  enum class OpenResult { Opened, Missing, Unreadable };

  bool Open(const std::wstring&) override { return false; }
  CInputStream& Stream() override { return *this; }
  OpenResult OpenPath(const std::string& path);

  // Both return what they really delivered; asking past the end marks the stream as overrun.
  int Read(void* buffer, unsigned n) override;
  int Skip(unsigned n) override;
  bool Overrun() const { return overrun; }

  // Larger files are not settings files.
  static constexpr std::size_t kMaxSize = 16u << 20;

private:
  unsigned Take(unsigned n);

  std::vector<unsigned char> bytes;
  std::size_t position = 0;
  bool overrun = false;
};

} // namespace KW::HGENS

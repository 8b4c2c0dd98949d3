// Where the settings file lives, and how it is opened for writing and for a bounded read.
//
// Writing goes through the file output stream, which replaces the old file only once every byte is on disk, so
// a failed save leaves the previous settings whole. Reading takes the whole file into memory and notices a
// read past its end, so a cut or foreign file can be told apart from a good one.
#pragma once

#include "core/IDataInputStream.h"
#include "core/IDataOutputStream.h"
#include "core/THolder.h"

#include <string>
#include <vector>

namespace KW::HGENS {

// The user's data folder (created by the engine) joined with the file name; empty when the engine has no folder.
std::string GetSettingsPath(const std::string& fileName);

// The settings file opened for writing through a temporary file beside it; empty when that cannot be made.
THolder<IDataOutputStream> OpenSettingsForWrite(const std::string& path);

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

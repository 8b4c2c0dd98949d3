// A whole file from the engine's resource loader (pack first, then disk), given back when it goes.
#pragma once

#include "platform/hgeHandle.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace KW::HGENS {

class CResourceFile {
public:
  explicit CResourceFile(const std::string& name) {
    if (hge) data = static_cast<const std::uint8_t*>(hge->Resource_Load(name.c_str(), &size));
    if (!data) size = 0;
  }
  ~CResourceFile() { Close(); }
  CResourceFile(const CResourceFile&) = delete;
  CResourceFile& operator=(const CResourceFile&) = delete;

  bool IsOpen() const { return data != nullptr; }
  const std::uint8_t* Data() const { return data; }
  std::size_t Size() const { return size; }
  void Close() {
    if (data) hge->Resource_Free(const_cast<std::uint8_t*>(data));
    data = nullptr;
    size = 0;
  }

private:
  hgeHandle hge;
  DWORD size = 0;
  const std::uint8_t* data = nullptr;
};

} // namespace KW::HGENS

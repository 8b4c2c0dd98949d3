// A binary input file on the file system, read through the stream half; it closes with its last holder.
#pragma once

#include "core/io/IDataInputStream.h"

#include <cstdio>

namespace KW::HGENS {

class CDataInputStream : public IDataInputStream, public CInputStream {
public:
  // A new, closed stream, already held once.
  static THolder<IDataInputStream> Create();

  CDataInputStream() = default;
  ~CDataInputStream() override;
  CDataInputStream(const CDataInputStream&) = delete;
  CDataInputStream& operator=(const CDataInputStream&) = delete;

  bool Open(const std::wstring& path) override;
  CInputStream& Stream() override { return *this; }

  // Returns the number of bytes really read: fewer than asked at the end of the file.
  int Read(void* buffer, unsigned n) override;
  int Skip(unsigned n) override;

  bool IsOpen() const { return file != nullptr; }
  // True once a read ran past the end or failed.
  bool Failed() const { return failed; }

private:
  std::FILE* file = nullptr;
  bool failed = false;
};

} // namespace KW::HGENS

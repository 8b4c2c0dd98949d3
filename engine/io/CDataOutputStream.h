// A binary output file written safely: into a temporary file beside the target, which replaces the target only
// when Close succeeds, so a failed or interrupted write leaves the old file whole.
#pragma once

#include "core/io/IDataOutputStream.h"

#include <string>

namespace KW::HGENS {

class CDataOutputStream : public IDataOutputStream, public COutputStream {
public:
  // A new, closed stream, already held once.
  static THolder<IDataOutputStream> Create();

  CDataOutputStream() = default;
  // Finishes the file as Close does when it was not closed.
  ~CDataOutputStream() override;
  CDataOutputStream(const CDataOutputStream&) = delete;
  CDataOutputStream& operator=(const CDataOutputStream&) = delete;

  // Creates the temporary file beside the target; false (and a log line) when it cannot.
  bool Open(const std::wstring& path) override;
  // Flushes and syncs the temporary file and renames it over the target. When any write since Open failed,
  // or this fails, the temporary file is removed, the target is left as it was, a line is logged and false
  // is returned.
  bool Close() override;
  COutputStream& Stream() override { return *this; }

  // Returns the number of bytes written: fewer than asked when the write failed.
  int Write(const void* buffer, unsigned n) override;
  int Skip(unsigned n) override;

  bool IsOpen() const { return fd >= 0; }
  bool Failed() const { return failed; }

private:
  void Discard();

  int fd = -1;
  std::string target;
  std::string temporary;
  bool failed = false;
};

} // namespace KW::HGENS

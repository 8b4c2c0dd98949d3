// The binary file output stream: temporary file, flush, sync, rename.
#include "engine/io/CDataOutputStream.h"

#include "core/io/TextConversion.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace KW::HGENS {

namespace {

// Collects output in a uniquely named temporary file and moves it over the target at Close. After
// one failed write the flag makes later writes return 0 and Close discard the file. The descriptor
// doubles as the open state, with -1 for closed. LogFailure copies errno first, because creating
// the engine handle may change it.
void LogFailure(const char* what, const std::string& path) {
  const int error = errno;
  hgeHandle hge;
  if (hge) hge->System_Log("Can't %s file %s: %s", what, path.c_str(), std::strerror(error));
}

} // namespace

THolder<IDataOutputStream> CDataOutputStream::Create() { return THolder<IDataOutputStream>(new CDataOutputStream()); }

CDataOutputStream::~CDataOutputStream() {
  // The result is lost here, so a caller that needs to know whether the file was saved must call
  // Close itself.
  if (IsOpen()) Close();
}

bool CDataOutputStream::Open(const std::wstring& path) {
  if (IsOpen()) Discard();
  failed = false;
  target = WideToUtf8(path);
  // mkstemp replaces the X's in place and so needs a writable buffer; for "a.sav" it starts as
  // "a.sav.tmp.XXXXXX".
  std::vector<char> name(target.begin(), target.end());
  const char suffix[] = ".tmp.XXXXXX";
  name.insert(name.end(), suffix, suffix + sizeof(suffix)); // with the terminating zero
  fd = ::mkstemp(name.data());
  if (fd < 0) {
    failed = true;
    LogFailure("create", target);
    return false;
  }
  temporary = name.data();
  // mkstemp makes the file private; the finished file gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  return true;
}

int CDataOutputStream::Write(const void* buffer, unsigned n) {
  if (!IsOpen() || failed) {
    failed = true;
    return 0;
  }
  const auto* p = static_cast<const char*>(buffer);
  unsigned written = 0;
  while (written < n) {
    const ssize_t k = ::write(fd, p + written, n - written);
    // An interrupted call wrote nothing and is repeated. A partial write goes on from where it
    // stopped: 600 of 1000 bytes taken leaves 400.
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) {
      failed = true;
      LogFailure("write", temporary);
      break;
    }
    written += static_cast<unsigned>(k);
  }
  return static_cast<int>(written);
}

int CDataOutputStream::Skip(unsigned n) {
  const char zeros[256] = {};
  unsigned written = 0;
  while (written < n) {
    const unsigned want = std::min<unsigned>(n - written, sizeof(zeros));
    const int k = Write(zeros, want);
    written += static_cast<unsigned>(k);
    if (k < static_cast<int>(want)) break;
  }
  return static_cast<int>(written);
}

void CDataOutputStream::Discard() {
  ::close(fd);
  fd = -1;
  ::unlink(temporary.c_str());
}

bool CDataOutputStream::Close() {
  if (!IsOpen()) return false;
  if (failed) {
    Discard();
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete contents.
  if (::fsync(fd) != 0) {
    LogFailure("flush", temporary);
    failed = true;
    Discard();
    return false;
  }
  const int closed = ::close(fd);
  fd = -1;
  // A failed close skips the rename, so the old target stays.
  if (closed != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
    LogFailure("replace", target);
    failed = true;
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

} // namespace KW::HGENS

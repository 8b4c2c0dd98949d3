// The writing half of a byte stream: the encoding functions write through it.
#pragma once

namespace KW {

class COutputStream {
public:
  // Writes n bytes; returns how many were written (fewer when the write failed).
  virtual int Write(const void* buffer, unsigned n) = 0;
  // Writes n zero bytes; returns how many were written.
  virtual int Skip(unsigned n) = 0;

protected:
  virtual ~COutputStream() = default;
};

} // namespace KW

// The reading half of a byte stream: the encoding functions read through it.
#pragma once

namespace KW {

class CInputStream {
public:
  // Copies up to n bytes into buffer; returns how many it really copied (fewer at the end of the data).
  virtual int Read(void* buffer, unsigned n) = 0;
  // Drops up to n bytes; returns how many it dropped.
  virtual int Skip(unsigned n) = 0;

protected:
  virtual ~CInputStream() = default;
};

} // namespace KW

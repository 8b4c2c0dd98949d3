// Byte streams over memory: read from a buffer, write into a growing vector (tests, in-memory encodings).
#pragma once

#include "core/io/CInputStream.h"
#include "core/io/COutputStream.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace KW {

class CMemoryInputStream : public CInputStream {
public:
  CMemoryInputStream(const void* data, std::size_t size) : bytes(static_cast<const unsigned char*>(data)), size(size) {}
  explicit CMemoryInputStream(const std::vector<unsigned char>& data) : CMemoryInputStream(data.data(), data.size()) {}
  // The stream does not keep a copy: the data must outlive it.
  explicit CMemoryInputStream(std::vector<unsigned char>&&) = delete;

  int Read(void* buffer, unsigned n) override {
    const std::size_t k = Clamp(n);
    if (k > 0) std::memcpy(buffer, bytes + position, k);
    position += k;
    return static_cast<int>(k);
  }
  int Skip(unsigned n) override {
    const std::size_t k = Clamp(n);
    position += k;
    return static_cast<int>(k);
  }
  std::size_t Position() const { return position; }

private:
  std::size_t Clamp(unsigned n) const { return std::min<std::size_t>(n, size - position); }

  const unsigned char* bytes;
  std::size_t size;
  std::size_t position = 0;
};

class CMemoryOutputStream : public COutputStream {
public:
  int Write(const void* buffer, unsigned n) override {
    // Grown and then copied into: GCC 12 at -O3 takes a range insert of a few bytes for an overflow.
    const std::size_t at = bytes.size();
    bytes.resize(at + n);
    if (n) std::memcpy(bytes.data() + at, buffer, n);
    return static_cast<int>(n);
  }
  int Skip(unsigned n) override {
    bytes.insert(bytes.end(), n, 0);
    return static_cast<int>(n);
  }

  std::vector<unsigned char> bytes;
};

} // namespace KW

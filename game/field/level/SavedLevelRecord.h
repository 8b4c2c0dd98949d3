// The little-endian values of a saved level in progress: 4-byte ints, single bytes and 2-byte code units.
#pragma once

#include "core/io/CInputStream.h"
#include "core/io/COutputStream.h"

#include <cstdint>

namespace SavedLevel {

inline void PutInt(KW::COutputStream& out, int value) {
  const auto v = static_cast<std::uint32_t>(value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  out.Write(bytes, 4);
}

inline void PutByte(KW::COutputStream& out, int value) {
  const unsigned char b = static_cast<unsigned char>(value);
  out.Write(&b, 1);
}

inline void PutU16(KW::COutputStream& out, unsigned value) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
  out.Write(bytes, 2);
}

// Each reader leaves the value as it was when the data ends early.
inline bool GetInt(KW::CInputStream& in, int& value) {
  unsigned char b[4];
  if (in.Read(b, 4) != 4) return false;
  value = static_cast<int>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

inline bool GetByte(KW::CInputStream& in, bool& value) {
  unsigned char b = 0;
  if (in.Read(&b, 1) != 1) return false;
  value = b != 0;
  return true;
}

inline bool GetU16(KW::CInputStream& in, unsigned& value) {
  unsigned char b[2];
  if (in.Read(b, 2) != 2) return false;
  value = static_cast<unsigned>(b[0]) | static_cast<unsigned>(b[1]) << 8;
  return true;
}

} // namespace SavedLevel

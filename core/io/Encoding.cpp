// Big-endian integers, varints and strings over the byte-stream halves.
#include "core/io/Encoding.h"

#include <algorithm>

namespace KW {

namespace {

// Builds the file encodings from single-byte and fixed-size helpers that treat a short read or
// write as failure. Strings are a varint count followed by their data, so the string functions
// call the varint ones first and stop if those fail. Each failure is passed up as false, and bytes
// already consumed or written are not rolled back.
bool ReadByte(CInputStream& in, unsigned char& b) { return in.Read(&b, 1) == 1; }
bool WriteByte(unsigned char b, COutputStream& out) { return out.Write(&b, 1) == 1; }

// Reads n bytes exactly, most significant first.
bool ReadBigEndian(CInputStream& in, unsigned n, std::uint32_t& value) {
  unsigned char bytes[4];
  // The size test has to come first, since Read would otherwise run past the four-byte array.
  if (n > sizeof(bytes) || in.Read(bytes, n) != static_cast<int>(n)) return false;
  value = 0;
  for (unsigned i = 0; i < n; ++i) value = (value << 8) | bytes[i];
  return true;
}

// Five groups of 7 bits give 35 bits, enough for any 32-bit value; four would give only 28.
constexpr unsigned kMaxVarUIntBytes = 5;
// Strings are read in pieces so that a length from a damaged file never allocates more than the data holds.
constexpr unsigned kChunk = 4096;

} // namespace

bool ReadVarUInt(CInputStream& in, unsigned& value) {
  value = 0;
  for (unsigned i = 0; i < kMaxVarUIntBytes; ++i) {
    unsigned char b;
    if (!ReadByte(in, b)) return false;
    value |= static_cast<unsigned>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) return true;
  }
  // Reached when the fifth byte still has bit 7 set. The value then holds partial bits, so callers
  // must test the result.
  return false;
}

unsigned ReadVarUInt(CInputStream& in) {
  unsigned value = 0;
  return ReadVarUInt(in, value) ? value : 0;
}

bool WriteVarUInt(unsigned value, COutputStream& out) {
  // The body runs before the test so that 0 still writes one byte. 300 gives 0xAC (low bits 0x2C
  // plus the continuation bit), then 0x02; reading back, 0x2C + (2 << 7) is 300.
  do {
    unsigned char b = value & 0x7F;
    value >>= 7;
    if (value != 0) b |= 0x80;
    if (!WriteByte(b, out)) return false;
  } while (value != 0);
  return true;
}

bool ReadString(std::string& s, CInputStream& in) {
  s.clear();
  unsigned count = 0;
  if (!ReadVarUInt(in, count)) return false;
  while (count > 0) {
    // A count of 10000 is read as 4096, 4096 and 1808 bytes, and the string grows only one piece
    // ahead of the data.
    const unsigned n = std::min(count, kChunk);
    const std::size_t at = s.size();
    s.resize(at + n);
    if (in.Read(s.data() + at, n) != static_cast<int>(n)) {
      s.clear();
      return false;
    }
    count -= n;
  }
  return true;
}

bool WriteString(const std::string& s, COutputStream& out) {
  if (!WriteVarUInt(static_cast<unsigned>(s.size()), out)) return false;
  // An empty string is complete after its zero count, so no write of zero bytes is attempted.
  return s.empty() || out.Write(s.data(), static_cast<unsigned>(s.size())) == static_cast<int>(s.size());
}

bool ReadWString(std::wstring& s, CInputStream& in) {
  s.clear();
  unsigned count = 0;
  if (!ReadVarUInt(in, count)) return false;
  // The count is in two-byte units, so a full piece needs twice kChunk bytes.
  unsigned char bytes[2 * kChunk];
  while (count > 0) {
    const unsigned n = std::min(count, kChunk);
    if (in.Read(bytes, 2 * n) != static_cast<int>(2 * n)) {
      s.clear();
      return false;
    }
    for (unsigned i = 0; i < n; ++i) s.push_back(static_cast<wchar_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]));
    count -= n;
  }
  return true;
}

bool WriteWString(const std::wstring& s, COutputStream& out) {
  if (!WriteVarUInt(static_cast<unsigned>(s.size()), out)) return false;
  for (wchar_t c : s) {
    const unsigned unit = static_cast<unsigned>(c) & 0xFFFF;
    if (!WriteByte(static_cast<unsigned char>(unit >> 8), out) || !WriteByte(unit & 0xFF, out)) return false;
  }
  return true;
}

bool ReadInt32(CInputStream& in, std::int32_t& value) {
  std::uint32_t v = 0;
  if (!ReadBigEndian(in, 4, v)) return false;
  // Restores the sign: bytes FF FF FF FE arrive as 0xFFFFFFFE and become -2.
  value = static_cast<std::int32_t>(v);
  return true;
}

bool WriteInt32(int value, COutputStream& out) {
  const auto v = static_cast<std::uint32_t>(value);
  // The shifts 24, 16, 8 and 0 send the top byte first, so 0x01020304 is written as 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8)
    if (!WriteByte(static_cast<unsigned char>(v >> shift), out)) return false;
  return true;
}

bool ReadUInt16(CInputStream& in, std::uint16_t& value) {
  std::uint32_t v = 0;
  if (!ReadBigEndian(in, 2, v)) return false;
  value = static_cast<std::uint16_t>(v);
  return true;
}

} // namespace KW

// A bounded reader of the big-endian and varint encodings over a span of bytes; a short read fails for good.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CByteReader {
public:
  CByteReader(const void* data, std::size_t size) : bytes(static_cast<const std::uint8_t*>(data)), left(size) {}

  bool Ok() const { return ok; }
  std::size_t Remaining() const { return left; }
  // Marks the data as broken (a value that its table rejects); every later read fails.
  void Fail() { ok = false; }

  bool ReadByte(std::uint8_t& out) {
    if (!Take(1)) return false;
    out = bytes[pos++];
    return true;
  }
  bool ReadBool(bool& out) {
    std::uint8_t b = 0;
    if (!ReadByte(b)) return false;
    out = b != 0;
    return true;
  }
  bool ReadU16(int& out) {
    if (!Take(2)) return false;
    out = (bytes[pos] << 8) | bytes[pos + 1];
    pos += 2;
    return true;
  }
  bool ReadS16(int& out) {
    if (!ReadU16(out)) return false;
    out = static_cast<std::int16_t>(static_cast<std::uint16_t>(out));
    return true;
  }
  bool ReadInt32(int& out) {
    if (!Take(4)) return false;
    const std::uint32_t v = (std::uint32_t(bytes[pos]) << 24) | (std::uint32_t(bytes[pos + 1]) << 16) |
                            (std::uint32_t(bytes[pos + 2]) << 8) | std::uint32_t(bytes[pos + 3]);
    pos += 4;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  // At most five 7-bit groups, least significant first.
  bool ReadVarUInt(std::uint32_t& out) {
    std::uint32_t v = 0;
    for (int i = 0; i < 5; ++i) {
      std::uint8_t b = 0;
      if (!ReadByte(b)) return false;
      v |= std::uint32_t(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) {
        out = v;
        return true;
      }
    }
    ok = false;
    return false;
  }
  // A count of UTF-16 units (at most maxUnits and no more than the bytes left), each high byte first.
  bool ReadWString(std::wstring& out, std::size_t maxUnits) {
    std::uint32_t n = 0;
    if (!ReadVarUInt(n)) return false;
    if (n > maxUnits || std::size_t(n) * 2 > left) return Broken();
    std::wstring s(n, L'\0');
    for (auto& ch : s) {
      int unit = 0;
      ReadU16(unit);
      ch = static_cast<wchar_t>(unit);
    }
    out = std::move(s);
    return true;
  }
  // A varint length (at most maxBytes and no more than the bytes left), then the bytes.
  bool ReadString(std::string& out, std::size_t maxBytes) {
    std::uint32_t n = 0;
    if (!ReadVarUInt(n)) return false;
    if (n > maxBytes || n > left) return Broken();
    out.assign(reinterpret_cast<const char*>(bytes + pos), n);
    pos += n;
    left -= n;
    return true;
  }

private:
  bool Take(std::size_t n) {
    if (!ok || left < n) return Broken();
    left -= n;
    return true;
  }
  bool Broken() {
    ok = false;
    return false;
  }

  const std::uint8_t* bytes;
  std::size_t pos = 0;
  std::size_t left;
  bool ok = true;
};

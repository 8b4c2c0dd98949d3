// Appends the big-endian and varint encodings to a byte vector.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Appends encoded values to a vector it holds only by reference, so that vector must outlive the
// writer. Strings go out as a varint length, then their contents.
class CByteWriter {
public:
  explicit CByteWriter(std::vector<std::uint8_t>& target) : out(target) {}

  void WriteByte(std::uint8_t b) { out.push_back(b); }
  void WriteBool(bool b) { out.push_back(b ? 1 : 0); }
  // Only the low 16 bits go out, high byte first: -2 becomes FF FE.
  void WriteS16(int v) {
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  }
  void WriteInt32(int v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((u >> shift) & 0xFF));
  }
  // Low 7 bits go first, the top bit set while more follow: 300 becomes AC 02, and 0 still takes
  // one byte.
  void WriteVarUInt(std::uint32_t v) {
    while (v >= 0x80) {
      out.push_back(static_cast<std::uint8_t>((v & 0x7F) | 0x80));
      v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
  }
  void WriteWString(const std::wstring& s) {
    WriteVarUInt(static_cast<std::uint32_t>(s.size()));
    for (wchar_t ch : s) WriteS16(static_cast<int>(ch) & 0xFFFF);
  }
  void WriteString(const std::string& s) {
    WriteVarUInt(static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }

private:
  std::vector<std::uint8_t>& out;
};

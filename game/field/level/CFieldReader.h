// Reads a file's fields through the core encodings and remembers the first failure, with the field and the offset
// where it happened, so a record reads in one go and a tool can say what broke.
#pragma once

#include "core/io/Encoding.h"

#include <cstdint>
#include <string>

class CFieldReader {
public:
  explicit CFieldReader(KW::CInputStream& stream) : in(stream) {}

  bool Ok() const { return ok; }
  // A value its table rejects breaks the data too; the failure is placed at the record marked last.
  bool Fail(const char* why = "value out of range") {
    if (ok) Broke(why, markedAt);
    return ok = false;
  }
  // Names the field that the following reads belong to, and marks where it begins.
  void Field(const char* name) {
    field = name;
    Mark();
  }
  // Marks the start of one record of the field (a cell, a letter).
  void Mark() { markedAt = offset; }
  // "weights at offset 42: cut short or damaged", or empty while nothing failed.
  std::string Problem() const {
    return ok ? std::string() : failedField + " at offset " + std::to_string(failedAt) + ": " + failedWhy;
  }

  bool S16(int& v) {
    std::uint16_t u = 0;
    if (Begin() && Done(KW::ReadUInt16(in, u), 2)) v = static_cast<std::int16_t>(u);
    return ok;
  }
  bool U16(int& v) {
    std::uint16_t u = 0;
    if (Begin() && Done(KW::ReadUInt16(in, u), 2)) v = u;
    return ok;
  }
  bool Int32(int& v) {
    std::int32_t i = 0;
    if (Begin() && Done(KW::ReadInt32(in, i), 4)) v = i;
    return ok;
  }
  // Any byte but 0 is true.
  bool Bool(bool& v) {
    unsigned char b = 0;
    if (Begin() && Done(in.Read(&b, 1) == 1, 1)) v = b != 0;
    return ok;
  }
  // Strings longer than the limit are broken data; the encodings already fail on strings longer than the data.
  bool WString(std::wstring& s, std::size_t maxUnits) {
    if (!Begin()) return false;
    const bool read = KW::ReadWString(s, in);
    if (Done(read, VarintSize(s.size()) + 2 * s.size()) && s.size() > maxUnits) Fail("text too long");
    return ok;
  }
  bool String(std::string& s, std::size_t maxBytes) {
    if (!Begin()) return false;
    const bool read = KW::ReadString(s, in);
    if (Done(read, VarintSize(s.size()) + s.size()) && s.size() > maxBytes) Fail("text too long");
    return ok;
  }

private:
  static std::size_t VarintSize(std::size_t n) {
    std::size_t bytes = 1;
    for (; n >= 0x80; n >>= 7) ++bytes;
    return bytes;
  }
  bool Begin() {
    lastAt = offset;
    return ok;
  }
  bool Done(bool read, std::size_t bytes) {
    if (read) {
      offset += bytes;
      return true;
    }
    if (ok) Broke("cut short or damaged", lastAt);
    return ok = false;
  }
  void Broke(const char* why, std::size_t at) {
    failedField = field;
    failedAt = at;
    failedWhy = why;
  }

  KW::CInputStream& in;
  bool ok = true;
  std::size_t offset = 0, lastAt = 0, markedAt = 0, failedAt = 0;
  std::string field = "data", failedField, failedWhy;
};

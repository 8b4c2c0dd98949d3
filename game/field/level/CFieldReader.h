// Reads a file's fields through the core encodings and remembers the first failure, so a record reads in one go.
#pragma once

#include "core/io/Encoding.h"

#include <cstdint>
#include <string>

class CFieldReader {
public:
  explicit CFieldReader(KW::CInputStream& stream) : in(stream) {}

  bool Ok() const { return ok; }
  // A value its table rejects breaks the data too.
  bool Fail() { return ok = false; }

  bool S16(int& v) {
    std::uint16_t u = 0;
    if (ok && (ok = KW::ReadUInt16(in, u))) v = static_cast<std::int16_t>(u);
    return ok;
  }
  bool U16(int& v) {
    std::uint16_t u = 0;
    if (ok && (ok = KW::ReadUInt16(in, u))) v = u;
    return ok;
  }
  bool Int32(int& v) {
    std::int32_t i = 0;
    if (ok && (ok = KW::ReadInt32(in, i))) v = i;
    return ok;
  }
  // Any byte but 0 is true.
  bool Bool(bool& v) {
    unsigned char b = 0;
    if (ok && (ok = in.Read(&b, 1) == 1)) v = b != 0;
    return ok;
  }
  // Strings longer than the limit are broken data; the encodings already fail on strings longer than the data.
  bool WString(std::wstring& s, std::size_t maxUnits) {
    if (ok && (ok = KW::ReadWString(s, in)) && s.size() > maxUnits) ok = false;
    return ok;
  }
  bool String(std::string& s, std::size_t maxBytes) {
    if (ok && (ok = KW::ReadString(s, in)) && s.size() > maxBytes) ok = false;
    return ok;
  }

private:
  KW::CInputStream& in;
  bool ok = true;
};

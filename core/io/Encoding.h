// The binary encodings of the game's files: big-endian integers, varints and length-prefixed strings.
//
// Readers are bounded: they fail (return false) on data that ends early instead of inventing bytes.
#pragma once

#include "core/io/CInputStream.h"
#include "core/io/COutputStream.h"

#include <cstdint>
#include <string>

namespace KW {

// 7-bit groups, least significant first, bit 7 set while more follow. At most 5 bytes are read; a varint
// that ends early or runs longer fails.
bool ReadVarUInt(CInputStream& in, unsigned& value);
// The same, 0 on failure.
unsigned ReadVarUInt(CInputStream& in);
bool WriteVarUInt(unsigned value, COutputStream& out);

// A varint length and that many bytes. On failure the string is left empty.
bool ReadString(std::string& s, CInputStream& in);
bool WriteString(const std::string& s, COutputStream& out);
// A varint count of UTF-16 code units, each high byte first. On failure the string is left empty.
bool ReadWString(std::wstring& s, CInputStream& in);
bool WriteWString(const std::wstring& s, COutputStream& out);

// Four bytes, most significant first.
bool ReadInt32(CInputStream& in, std::int32_t& value);
bool WriteInt32(int value, COutputStream& out);
// Two bytes, most significant first.
bool ReadUInt16(CInputStream& in, std::uint16_t& value);

} // namespace KW

// The script library's byte-code stream: reads a loaded byte-code file in memory, writes to a file stream.
// Byte-code files carry a short envelope of our own (a mark, the length and a hash of the library's byte code),
// because the library trusts its byte code: a damaged file must be refused before the library reads it.
#pragma once

#include <angelscript.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace KW::HGENS {

class CBinaryStreamHelp : public AngelScript::asIBinaryStream {
public:
  CBinaryStreamHelp(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
  explicit CBinaryStreamHelp(std::ostream& out) : out(&out) {}

  // The file's bytes for the library's byte code.
  static std::string Wrap(const std::string& byteCode);
  // The library's byte code inside a file, or false when the file is not whole.
  static bool Unwrap(const std::uint8_t* file, std::size_t fileSize, const std::uint8_t** byteCode, std::size_t* size);

  // Never past the end: a short byte-code file fails to load instead of reading what lies beyond it.
  int Read(void* ptr, AngelScript::asUINT n) override;
  int Write(const void* ptr, AngelScript::asUINT n) override;

private:
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t position = 0;
  std::ostream* out = nullptr;
};

} // namespace KW::HGENS

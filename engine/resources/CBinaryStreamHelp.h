// The script library's byte-code stream: reads a loaded byte-code file in memory, writes to a file stream.
// Byte-code files carry an envelope of our own, because the library trusts its byte code: a mark, the build of the
// library and the pointer size the byte code was made for (the library's format depends on both), the length, and
// a SHA-256 digest of all of it. A damaged file, or one made by another build, is refused before the library
// reads it.
#pragma once

#include <angelscript.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace KW::HGENS {

class CBinaryStreamHelp : public AngelScript::asIBinaryStream {
public:
  // What the byte code was made by: the library's version text and the size of a pointer.
  struct Stamp {
    std::string library;
    unsigned pointerSize = 0;
  };
  enum class UnwrapResult { Ok, Damaged, OtherBuild };

  CBinaryStreamHelp(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
  explicit CBinaryStreamHelp(std::ostream& out) : out(&out) {}

  // The library and pointer size of this build.
  static Stamp CurrentStamp();
  // The file's bytes for the library's byte code.
  static std::string Wrap(const std::string& byteCode, const Stamp& stamp = CurrentStamp());
  // The library's byte code inside a file; Damaged when the file is not whole, OtherBuild when it is whole but
  // made for another library or pointer size (then `made` says by what, when given).
  static UnwrapResult Unwrap(const std::uint8_t* file, std::size_t fileSize, const std::uint8_t** byteCode,
                             std::size_t* size, Stamp* made = nullptr);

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

// Byte-code reads bounded by the loaded file, writes to a file stream.
#include "engine/resources/CBinaryStreamHelp.h"

#include <cstring>

namespace KW::HGENS {

namespace {

constexpr char kMark[8] = {'T', 'N', 'V', 'B', 'C', 'O', 'D', 'E'};
constexpr std::size_t kEnvelope = sizeof kMark + 8;

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t h = 2166136261u; // FNV-1a
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t Get32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

} // namespace

std::string CBinaryStreamHelp::Wrap(const std::string& byteCode) {
  std::string out(kMark, sizeof kMark);
  Put32(out, static_cast<std::uint32_t>(byteCode.size()));
  Put32(out, Hash(reinterpret_cast<const std::uint8_t*>(byteCode.data()), byteCode.size()));
  return out + byteCode;
}

bool CBinaryStreamHelp::Unwrap(const std::uint8_t* file, std::size_t fileSize, const std::uint8_t** byteCode,
                               std::size_t* size) {
  if (!file || fileSize < kEnvelope || std::memcmp(file, kMark, sizeof kMark) != 0) return false;
  const std::size_t length = Get32(file + sizeof kMark);
  if (length != fileSize - kEnvelope || Hash(file + kEnvelope, length) != Get32(file + sizeof kMark + 4)) return false;
  *byteCode = file + kEnvelope;
  *size = length;
  return true;
}

int CBinaryStreamHelp::Read(void* ptr, AngelScript::asUINT n) {
  if (!data || n > size - position) return -1;
  std::memcpy(ptr, data + position, n);
  position += n;
  return 0;
}

int CBinaryStreamHelp::Write(const void* ptr, AngelScript::asUINT n) {
  if (!out) return -1;
  out->write(static_cast<const char*>(ptr), static_cast<std::streamsize>(n));
  return *out ? 0 : -1;
}

} // namespace KW::HGENS

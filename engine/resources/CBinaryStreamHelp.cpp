// Byte-code reads bounded by the loaded file, writes to a file stream, and the envelope around the byte code.
#include "engine/resources/CBinaryStreamHelp.h"

#include <nettle/memops.h>
#include <nettle/sha2.h>

#include <cstring>

namespace KW::HGENS {

namespace {

// Envelope: mark, stamp (version text with its length, pointer size), byte-code length, byte code, digest.
constexpr char kMark[8] = {'T', 'N', 'V', 'B', 'C', 'O', 'D', '2'};
// Wrap cuts the version text to this length and Unwrap refuses a longer one.
constexpr std::size_t kMaxVersionText = 64;

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The top byte is widened before the shift, since 0x80 or more moved up by 24 bits does not fit a
// signed int.
std::uint32_t Get32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

void Digest(const std::uint8_t* data, std::size_t size, std::uint8_t out[SHA256_DIGEST_SIZE]) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, size, data);
  sha256_digest(&context, SHA256_DIGEST_SIZE, out);
}

} // namespace

CBinaryStreamHelp::Stamp CBinaryStreamHelp::CurrentStamp() {
  return {AngelScript::asGetLibraryVersion(), static_cast<unsigned>(sizeof(void*))};
}

// The digest covers all that precedes it, mark and stamp included. With a 6-character version and
// 100 bytes of byte code, the code starts at 8 + 4 + 6 + 4 + 4 = 26 and the file is 126 + 32 = 158
// bytes long.
std::string CBinaryStreamHelp::Wrap(const std::string& byteCode, const Stamp& stamp) {
  std::string out(kMark, sizeof kMark);
  const std::string version = stamp.library.substr(0, kMaxVersionText);
  Put32(out, static_cast<std::uint32_t>(version.size()));
  out += version;
  Put32(out, stamp.pointerSize);
  Put32(out, static_cast<std::uint32_t>(byteCode.size()));
  out += byteCode;
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  Digest(reinterpret_cast<const std::uint8_t*>(out.data()), out.size(), digest);
  return out + std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

// On Ok the byte code pointer leads into the caller's file buffer, which must outlive its use; on
// any other result byteCode and size are left untouched.
CBinaryStreamHelp::UnwrapResult CBinaryStreamHelp::Unwrap(const std::uint8_t* file, std::size_t fileSize,
                                                          const std::uint8_t** byteCode, std::size_t* size,
                                                          Stamp* made) {
  // The minimum of 8 + 4 + 32 = 44 bytes lets the digest be split off and the version length be
  // read without leaving the buffer.
  if (!file || fileSize < sizeof kMark + 4 + SHA256_DIGEST_SIZE || std::memcmp(file, kMark, sizeof kMark) != 0)
    return UnwrapResult::Damaged;
  const std::size_t body = fileSize - SHA256_DIGEST_SIZE;
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  Digest(file, body, digest);
  // The whole envelope is checked before any of its fields is believed.
  if (!memeql_sec(digest, file + body, SHA256_DIGEST_SIZE)) return UnwrapResult::Damaged;
  std::size_t at = sizeof kMark;
  const std::size_t versionSize = Get32(file + at);
  at += 4;
  // At this point body is at least 12 and at is 12, so the subtraction cannot wrap. The 8 stands
  // for the two 32-bit fields after the version text.
  if (versionSize > kMaxVersionText || body - at < versionSize + 8) return UnwrapResult::Damaged;
  Stamp stamp{std::string(reinterpret_cast<const char*>(file + at), versionSize), 0};
  at += versionSize;
  stamp.pointerSize = Get32(file + at);
  const std::size_t length = Get32(file + at + 4);
  at += 8;
  // The length must match exactly, so neither missing nor extra bytes before the digest are
  // accepted.
  if (length != body - at) return UnwrapResult::Damaged;
  const Stamp here = CurrentStamp();
  if (made) *made = stamp;
  if (stamp.library != here.library || stamp.pointerSize != here.pointerSize) return UnwrapResult::OtherBuild;
  *byteCode = file + at;
  *size = length;
  return UnwrapResult::Ok;
}

int CBinaryStreamHelp::Read(void* ptr, AngelScript::asUINT n) {
  // Comparing with what remains avoids a sum that could wrap. A refused read copies nothing and
  // leaves the position where it was.
  if (!data || n > size - position) return -1;
  std::memcpy(ptr, data + position, n);
  position += n;
  return 0;
}

// A stream built for reading has no output and refuses writes; a stream that has failed reports
// -1.
int CBinaryStreamHelp::Write(const void* ptr, AngelScript::asUINT n) {
  if (!out) return -1;
  out->write(static_cast<const char*>(ptr), static_cast<std::streamsize>(n));
  return *out ? 0 : -1;
}

} // namespace KW::HGENS

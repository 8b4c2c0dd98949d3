// PNG chunks written by hand with zlib, so that a test can damage exactly one field.
#include "tests/support/PictureFiles.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace PictureFiles {

namespace {

// Most significant byte first, as PNG stores integers: 60000 goes out as 00 00 EA 60.
void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// One chunk; `claimed` replaces the length field when it is not 0.
void Chunk(std::string& out, const char* type, const std::string& data, std::uint32_t claimed = 0) {
  Put32(out, claimed ? claimed : static_cast<std::uint32_t>(data.size()));
  // The CRC covers type and data but not the length, so a chunk with a false `claimed` still
  // carries a matching CRC.
  const std::string body = std::string(type, 4) + data;
  out += body;
  Put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

std::string Png(int width, int height, DWORD argb, std::uint32_t headerWidth, std::uint32_t headerHeight,
                std::uint32_t backgroundLength) {
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0); // no filter
    // The shifts reorder 0xAARRGGBB to R, G, B, A: 0xFF804020 becomes 80 40 20 FF.
    for (int x = 0; x < width; ++x)
      for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<char>((argb >> shift) & 0xFF));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<Bytef> packed(packedSize);
  // Lowers packedSize from the worst-case bound to the bytes really written; IDAT takes just
  // those.
  compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));

  std::string header;
  Put32(header, headerWidth);
  Put32(header, headerHeight);
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter set, not interlaced
  std::string out("\x89PNG\r\n\x1a\n", 8);
  Chunk(out, "IHDR", header);
  Chunk(out, "bKGD", std::string(6, '\0'), backgroundLength);
  Chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
  Chunk(out, "IEND", "");
  return out;
}

} // namespace

std::string SolidPng(int width, int height, DWORD argb) { return Png(width, height, argb, width, height, 0); }

// 32774 is the true length 6 with bit 15 set (6 + 32768).
std::string PngWithLongBackgroundChunk() { return Png(8, 8, 0xFF804020, 8, 8, 32774); }

// The pixel data stays 8 x 8; at four bytes a pixel the claimed size would need 14.4 billion
// bytes.
std::string PngWithHugeHeader() { return Png(8, 8, 0xFF804020, 60000, 60000, 0); }

// Four bytes follow the 19-byte header, where the claimed size needs 2.4 billion.
std::string OtherFormatPicture() { return std::string("P6\n40000 20000\n255\n\xff\xff\xff\xff", 23); }

} // namespace PictureFiles

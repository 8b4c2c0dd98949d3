// PNG decoding through libpng with its user limits and CRC checks on every chunk.
#include "platform/hgePngImage.h"

#include "platform/hgePictureLimits.h"

#include <png.h>

#include <cctype>
#include <csetjmp>
#include <cstring>

namespace {

// Ancillary chunks (texts, profiles) never need more than this; a larger one is damage.
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 64;

struct Reader {
  const png_byte* data;
  std::size_t size;
  std::size_t pos;
  std::string* error;
  std::string* warning;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  // A chunk that claims more bytes than the file holds ends the decode here, never loops for more.
  if (n > r->size - r->pos) png_error(png, "the file ends inside a chunk");
  std::memcpy(out, r->data + r->pos, n);
  r->pos += n;
}

void OnError(png_structp png, png_const_charp message) {
  auto* r = static_cast<Reader*>(png_get_error_ptr(png));
  r->error->assign(message ? message : "damaged");
  png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
  auto* r = static_cast<Reader*>(png_get_error_ptr(png));
  if (r->warning->empty()) r->warning->assign(message ? message : "warning");
}

// The decode proper. The library's errors jump back to the setjmp here, so this frame holds no object of its own
// that changes after it: the buffers belong to the caller.
bool DecodeRows(Reader& reader, std::vector<png_byte>& rgba, std::vector<png_bytep>& rows, int& width, int& height) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnError, OnWarning);
  if (!png) {
    reader.error->assign("out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (reader.error->empty()) reader.error->assign("out of memory");
    return false;
  }
  png_set_read_fn(png, &reader, ReadBytes);
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_chunk_cache_max(png, kMaxAncillaryChunks);
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (!hgePictureFits(w, h)) png_error(png, "picture too large");
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "unsupported pixel layout");
  rgba.resize(static_cast<std::size_t>(w) * h * 4);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = rgba.data() + static_cast<std::size_t>(y) * w * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

} // namespace

bool hgePngImage::Decode(const void* data, std::size_t size) {
  width = height = 0;
  pixels.clear();
  error.clear();
  warning.clear();
  const auto* bytes = static_cast<const png_byte*>(data);
  if (!bytes || size < 8 || png_sig_cmp(bytes, 0, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  Reader reader{bytes, size, 0, &error, &warning};
  std::vector<png_byte> rgba;
  std::vector<png_bytep> rows;
  int w = 0, h = 0;
  if (!DecodeRows(reader, rgba, rows, w, h)) {
    // The library often warns first about what it then refuses ("width exceeds user limit"): keep both.
    if (!warning.empty() && warning != error) error += " (" + warning + ")";
    return false;
  }
  pixels.resize(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const png_byte* p = rgba.data() + 4 * i;
    pixels[i] = static_cast<DWORD>(p[3]) << 24 | static_cast<DWORD>(p[0]) << 16 | static_cast<DWORD>(p[1]) << 8 | p[2];
  }
  width = w;
  height = h;
  return true;
}

bool hgeIsPngName(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

// Test pictures encoded in memory with OpenJPEG and giflib.
#include "tests/engine/support/TestImages.h"

#include <gif_lib.h>
#include <openjpeg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace TestImages {

namespace {

// Encodes small pictures with the real libraries and returns the file's bytes. For JP2, NewImage
// allocates the component planes, a public function fills them from the pixel callback, and Encode
// runs the codec over a stream whose callbacks work on a Sink, then destroys the image. The Sink
// keeps a position apart from its bytes because the JP2 writer seeks back to fill in lengths it
// learns late. The GIF path needs no position: giflib writes in order, so its callback just
// appends to a string.
struct Sink {
  std::string bytes;
  std::size_t pos = 0;
};

// Overwrites at the current position and grows the string only when the write runs past its end.
// With 100 bytes and position 20, writing 4 bytes changes bytes 20 to 23 and the length stays 100.
OPJ_SIZE_T Write(void* buffer, OPJ_SIZE_T n, void* user) {
  auto* s = static_cast<Sink*>(user);
  if (s->bytes.size() < s->pos + n) s->bytes.resize(s->pos + n);
  std::memcpy(&s->bytes[s->pos], buffer, n);
  s->pos += n;
  return n;
}
// Only moves the position; if a later Write starts beyond the end, its resize fills the gap with
// zero bytes.
OPJ_OFF_T Skip(OPJ_OFF_T n, void* user) {
  static_cast<Sink*>(user)->pos += static_cast<std::size_t>(n);
  return n;
}
OPJ_BOOL Seek(OPJ_OFF_T n, void* user) {
  static_cast<Sink*>(user)->pos = static_cast<std::size_t>(n);
  return OPJ_TRUE;
}

// giflib treats a returned count other than n as a failed write.
int GifWrite(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
  return n;
}

// An image of `components` 8-bit components of one size, in that colour space.
opj_image_t* NewImage(int width, int height, int components, OPJ_COLOR_SPACE space) {
  std::vector<opj_image_cmptparm_t> params(static_cast<std::size_t>(components));
  for (auto& p : params) {
    // Zeroing also leaves the samples unsigned and the component offsets at 0.
    std::memset(&p, 0, sizeof p);
    p.dx = p.dy = 1;
    p.w = static_cast<OPJ_UINT32>(width);
    p.h = static_cast<OPJ_UINT32>(height);
    p.prec = 8;
  }
  opj_image_t* image = opj_image_create(static_cast<OPJ_UINT32>(components), params.data(), space);
  // opj_image_create does not set the image area, and the encoder takes the picture's size from
  // it.
  image->x1 = static_cast<OPJ_UINT32>(width);
  image->y1 = static_cast<OPJ_UINT32>(height);
  return image;
}

// The image as a lossless JP2 file; the image is destroyed.
std::string Encode(opj_image_t* image) {
  opj_cparameters_t parameters;
  opj_set_default_encoder_parameters(&parameters);
  parameters.tcp_numlayers = 1;
  parameters.tcp_rates[0] = 0; // lossless
  parameters.cp_disto_alloc = 1;
  // One resolution means no wavelet decomposition. The encoder refuses a picture with a side
  // shorter than 2^(resolutions - 1), so a higher count would rule out very small test pictures.
  parameters.numresolution = 1;
  // The components go in as they are: no colour transform of the encoder's own.
  parameters.tcp_mct = image->color_space == OPJ_CLRSPC_SYCC ? 0 : parameters.tcp_mct;
  opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
  Sink sink;
  opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE);
  // No free function is given: the sink is a local of this function and must not be freed by the
  // stream.
  opj_stream_set_user_data(stream, &sink, nullptr);
  opj_stream_set_write_function(stream, Write);
  opj_stream_set_skip_function(stream, Skip);
  opj_stream_set_seek_function(stream, Seek);
  // The chain stops at the first step that fails, and the caller then gets an empty string instead
  // of a partial file.
  const bool ok = opj_setup_encoder(codec, &parameters, image) && opj_start_compress(codec, image, stream) &&
                  opj_encode(codec, stream) && opj_end_compress(codec, stream);
  opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  opj_image_destroy(image);
  return ok ? sink.bytes : std::string();
}

// The clamp matters for saturated colours: pure blue gives a blue difference of 128 + 127.5 =
// 255.5, which rounds to 256 and is cut to 255.
OPJ_INT32 Byte(double v) { return static_cast<OPJ_INT32>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

std::string EncodeJp2(int width, int height, int components, const std::function<std::uint32_t(int, int)>& pixel) {
  opj_image_t* image = NewImage(width, height, components, components >= 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY);
  // Marks the fourth component as opacity, so that a decoder does not take it for one more plain
  // channel.
  if (components == 4) image->comps[3].alpha = 1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = pixel(x, y);
      const int i = y * width + x;
      if (components < 3) {
        // Grey comes from the low byte alone: 0xFF102030 gives 0x30.
        image->comps[0].data[i] = static_cast<OPJ_INT32>(c & 0xFF);
      } else {
        image->comps[0].data[i] = static_cast<OPJ_INT32>((c >> 16) & 0xFF);
        image->comps[1].data[i] = static_cast<OPJ_INT32>((c >> 8) & 0xFF);
        image->comps[2].data[i] = static_cast<OPJ_INT32>(c & 0xFF);
        if (components == 4) image->comps[3].data[i] = static_cast<OPJ_INT32>(c >> 24);
      }
    }
  return Encode(image);
}

std::string EncodeSyccJp2(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
  opj_image_t* image = NewImage(width, height, 3, OPJ_CLRSPC_SYCC);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = pixel(x, y);
      const double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      const int i = y * width + x;
      // The luma weights add up to 1 and those of each difference to 0, so greys keep their level
      // with both differences at 128. Pure red becomes 76, 85, 255.
      image->comps[0].data[i] = Byte(0.299 * r + 0.587 * g + 0.114 * b);
      image->comps[1].data[i] = Byte(128.0 - 0.168736 * r - 0.331264 * g + 0.5 * b);
      image->comps[2].data[i] = Byte(128.0 + 0.5 * r - 0.418688 * g - 0.081312 * b);
    }
  return Encode(image);
}

std::string EncodeGreyGif(int width, int height, const std::function<int(int, int)>& grey) {
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, GifWrite, &error);
  GifColorType colors[256];
  // Entry i is grey level i, so a pixel's palette index is also its grey level.
  for (int i = 0; i < 256; ++i) colors[i] = {GifByteType(i), GifByteType(i), GifByteType(i)};
  ColorMapObject* map = GifMakeMapObject(256, colors);
  EGifPutScreenDesc(gif, width, height, 8, 0, map);
  // Not interlaced, so the lines must be put from top to bottom; without a local map the image
  // uses the screen's palette.
  EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
  std::vector<GifPixelType> row(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(grey(x, y));
    EGifPutLine(gif, row.data(), width);
  }
  // Closing writes the GIF trailer and frees gif, so the bytes are complete only after this call.
  EGifCloseFile(gif, &error);
  // giflib put its own copy of the map into the file object, so this one is still ours to free.
  GifFreeMapObject(map);
  return bytes;
}

} // namespace TestImages

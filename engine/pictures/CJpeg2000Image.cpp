// JPEG-2000 decoding from memory with OpenJPEG: our own stream callbacks, bounded sizes, 0xAARRGGBB pixels.
#include "engine/pictures/CJpeg2000Image.h"

#include <openjpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace KW::HGENS {

namespace {

// Decodes in three ordered steps: Open recognises the format and sets up the decoder, ReadInfo
// reads the header and fixes the size, and Decode fills the pixel array. The input bytes are not
// copied, so they must stay alive until Decode has returned. A failing step goes through Fail,
// which closes everything, so work must start again from Open.
enum : int { kOk = 0, kOpenFailed = 1, kBadHeader = 2, kUnsupported = 3, kDecodeFailed = 4, kNotOpen = 5 };

struct MemorySource {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
};

OPJ_SIZE_T ReadMemory(void* buffer, OPJ_SIZE_T n, void* user) {
  auto* m = static_cast<MemorySource*>(user);
  // OpenJPEG takes this value, not 0, as the end of the stream.
  if (m->pos >= m->size) return static_cast<OPJ_SIZE_T>(-1); // end of the data
  n = std::min<OPJ_SIZE_T>(n, m->size - m->pos);
  std::memcpy(buffer, m->data + m->pos, n);
  m->pos += n;
  return n;
}

OPJ_OFF_T SkipMemory(OPJ_OFF_T n, void* user) {
  auto* m = static_cast<MemorySource*>(user);
  // Moves are held inside the data and the distance really moved is returned: at position 10 of
  // 100, -20 becomes -10 and +200 becomes +90.
  if (n < 0) n = -static_cast<OPJ_OFF_T>(std::min<std::size_t>(static_cast<std::size_t>(-n), m->pos));
  else n = static_cast<OPJ_OFF_T>(std::min<std::size_t>(static_cast<std::size_t>(n), m->size - m->pos));
  m->pos = static_cast<std::size_t>(static_cast<OPJ_OFF_T>(m->pos) + n);
  return n;
}

OPJ_BOOL SeekMemory(OPJ_OFF_T to, void* user) {
  auto* m = static_cast<MemorySource*>(user);
  // The end itself is a valid target; a read from there reports the end of the data.
  if (to < 0 || static_cast<std::size_t>(to) > m->size) return OPJ_FALSE;
  m->pos = static_cast<std::size_t>(to);
  return OPJ_TRUE;
}

void Quiet(const char*, void*) {}

// The lower bound keeps Precision(c) - 1 from wrapping in the shifts below and keeps MaxSample,
// which To8 divides by, above zero.
unsigned Precision(const opj_image_comp_t& c) { return std::clamp<unsigned>(c.prec, 1, 31); }
long long MaxSample(const opj_image_comp_t& c) { return (1LL << Precision(c)) - 1; }

// One component sample in 0 to its maximum (signed samples moved up by half the range).
long long Unsigned(const opj_image_comp_t& c, std::size_t i) {
  // A signed 8-bit sample of -128 becomes 0 and 127 becomes 255; values outside the range are
  // clamped.
  long long v = c.data[i];
  if (c.sgnd) v += 1LL << (Precision(c) - 1);
  return std::clamp<long long>(v, 0, MaxSample(c));
}

// A value of a component's range scaled to 8 bits.
std::uint32_t To8(const opj_image_comp_t& c, long long v) {
  // The multiplication comes before the division to keep the fraction: a 12-bit 2048 gives 2048 *
  // 255 / 4095 = 127.
  return static_cast<std::uint32_t>(std::clamp<long long>(v, 0, MaxSample(c)) * 255 / MaxSample(c));
}

std::uint32_t Sample(const opj_image_comp_t& c, std::size_t i) { return To8(c, Unsigned(c, i)); }

// A pixel of an sYCC picture (luma, then the blue and red differences about half the range) in RGB.
void YccToRgb(const opj_image_comp_t* c, std::size_t i, std::uint32_t& r, std::uint32_t& g, std::uint32_t& b) {
  const double y = static_cast<double>(Unsigned(c[0], i));
  // The zero point is half of each component's own range, 128 for 8 bits, so a sample of 128 adds
  // no colour.
  const double cb = static_cast<double>(Unsigned(c[1], i) - (1LL << (Precision(c[1]) - 1)));
  const double cr = static_cast<double>(Unsigned(c[2], i) - (1LL << (Precision(c[2]) - 1)));
  // All three results are on the luma scale, so each is scaled with c[0]. To8 clamps what
  // overshoots: 8-bit y = 200 with cr = 100 gives 340, which ends as 255.
  r = To8(c[0], std::llround(y + 1.402 * cr));
  g = To8(c[0], std::llround(y - 0.344136 * cb - 0.714136 * cr));
  b = To8(c[0], std::llround(y + 1.772 * cb));
}

} // namespace

// Owns the OpenJPEG objects of one open picture. The stream keeps a pointer to source, so the two
// live together in one heap object that is not moved. The destructor skips null members, so a
// partly set-up Codec can be deleted.
struct CJpeg2000Image::Codec {
  MemorySource source;
  opj_stream_t* stream = nullptr;
  opj_codec_t* codec = nullptr;
  opj_image_t* image = nullptr;

  ~Codec() {
    if (image) opj_image_destroy(image);
    if (codec) opj_destroy_codec(codec);
    if (stream) opj_stream_destroy(stream);
  }
};

int CJpeg2000Image::Fail(int code, const char* text) {
  // Close clears the error text, so it has to run before the new text is stored.
  Close();
  error = text;
  return code;
}

bool CJpeg2000Image::Open(const void* data, std::size_t size) {
  Close();
  static const std::uint8_t jp2Magic[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  static const std::uint8_t j2kMagic[4] = {0xFF, 0x4F, 0xFF, 0x51};
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  OPJ_CODEC_FORMAT format;
  // A JP2 file starts with a 12-byte signature box, a bare codestream with its own markers. Null
  // or too short data matches neither and is refused.
  if (bytes && size >= sizeof jp2Magic && std::memcmp(bytes, jp2Magic, sizeof jp2Magic) == 0) format = OPJ_CODEC_JP2;
  else if (bytes && size >= sizeof j2kMagic && std::memcmp(bytes, j2kMagic, sizeof j2kMagic) == 0) format = OPJ_CODEC_J2K;
  else return Fail(kOpenFailed, "not a JPEG-2000 picture"), false;

  codec = new Codec;
  codec->source = {bytes, size, 0};
  codec->stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
  codec->codec = opj_create_decompress(format);
  if (!codec->stream || !codec->codec) return Fail(kOpenFailed, "can't create the decoder"), false;
  // No release function is given, because the source belongs to Codec and OpenJPEG must not free
  // it.
  opj_stream_set_user_data(codec->stream, &codec->source, nullptr);
  opj_stream_set_user_data_length(codec->stream, size);
  opj_stream_set_read_function(codec->stream, ReadMemory);
  opj_stream_set_skip_function(codec->stream, SkipMemory);
  opj_stream_set_seek_function(codec->stream, SeekMemory);
  // The library's messages are dropped; failures are noticed through return values alone.
  opj_set_error_handler(codec->codec, Quiet, nullptr);
  opj_set_warning_handler(codec->codec, Quiet, nullptr);
  opj_set_info_handler(codec->codec, Quiet, nullptr);
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  if (!opj_setup_decoder(codec->codec, &parameters)) return Fail(kOpenFailed, "can't set up the decoder"), false;
  return true;
}

int CJpeg2000Image::ReadInfo() {
  if (!codec) return Fail(kNotOpen, "no picture open");
  if (!opj_read_header(codec->stream, codec->codec, &codec->image) || !codec->image)
    return Fail(kBadHeader, "bad header");
  const opj_image_t& img = *codec->image;
  if (img.numcomps < 1 || img.numcomps > 4 || !img.comps) return Fail(kUnsupported, "unsupported components");
  const long long w = img.comps[0].w, h = img.comps[0].h;
  if (!hgePictureFits(w, h)) return Fail(kUnsupported, "bad size");
  // Decode reads all components with one index, so each must have the size of the first;
  // subsampled colour is refused.
  for (OPJ_UINT32 i = 0; i < img.numcomps; ++i)
    if (img.comps[i].w != w || img.comps[i].h != h || img.comps[i].prec < 1 || img.comps[i].prec > 16)
      return Fail(kUnsupported, "unsupported component layout");
  // The width is set only after every check, and Decode takes a width of 0 as a sign that ReadInfo
  // has not succeeded.
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return kOk;
}

int CJpeg2000Image::Decode() {
  if (!codec || !codec->image || width == 0) return Fail(kNotOpen, "no picture open");
  if (!opj_decode(codec->codec, codec->stream, codec->image) || !opj_end_decompress(codec->codec, codec->stream))
    return Fail(kDecodeFailed, "decode failed");
  const opj_image_t& img = *codec->image;
  // The decoder may change the components; check what it delivered before reading it.
  if (img.numcomps < 1 || img.numcomps > 4) return Fail(kDecodeFailed, "decode failed");
  for (OPJ_UINT32 i = 0; i < img.numcomps; ++i)
    if (!img.comps[i].data || img.comps[i].w != static_cast<OPJ_UINT32>(width) ||
        img.comps[i].h != static_cast<OPJ_UINT32>(height))
      return Fail(kDecodeFailed, "decode failed");
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  pixels.assign(count, 0);
  const opj_image_comp_t* c = img.comps;
  // With four components the last stays alpha, since the conversion replaces only red, green and
  // blue.
  const bool ycc = img.color_space == OPJ_CLRSPC_SYCC && img.numcomps >= 3;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t r, g, b, a = 255;
    switch (img.numcomps) {
    case 1: r = g = b = Sample(c[0], i); break;
    case 2: r = g = b = Sample(c[0], i), a = Sample(c[1], i); break;
    case 3: r = Sample(c[0], i), g = Sample(c[1], i), b = Sample(c[2], i); break;
    default: r = Sample(c[0], i), g = Sample(c[1], i), b = Sample(c[2], i), a = Sample(c[3], i); break;
    }
    if (ycc) YccToRgb(c, i, r, g, b);
    // Opaque pure red, for example, packs to 0xFFFF0000.
    pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  // The pitch counts bytes, with no padding between rows: 100 pixels give 400.
  pitch = width * 4;
  return kOk;
}

void CJpeg2000Image::Close() {
  // Deleting null does nothing, so Close may be called at any time, even twice.
  delete codec;
  codec = nullptr;
  width = height = pitch = 0;
  pixels.clear();
  error.clear();
}

} // namespace KW::HGENS

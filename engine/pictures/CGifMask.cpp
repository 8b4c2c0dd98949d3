// GIF mask decoding with giflib: the first frame only, its size checked before any pixel is read.
#include "engine/pictures/CGifMask.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace KW::HGENS {

namespace {

// Decode walks the records of a GIF held in memory, passes over extensions and turns the first
// image into one grey byte per pixel. giflib pulls its input through ReadMemory, and GifCloser
// closes the decoder on every return path. The members are filled only after the last row is read,
// so a failed Decode leaves the mask empty.
struct MemorySource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

int ReadMemory(GifFileType* gif, GifByteType* buffer, int n) {
  auto* m = static_cast<MemorySource*>(gif->UserData);
  // A negative request counts as zero and one past the end is cut short, which giflib treats as a
  // read error.
  const std::size_t count = std::min<std::size_t>(n < 0 ? 0 : static_cast<std::size_t>(n), m->size - m->pos);
  std::memcpy(buffer, m->data + m->pos, count);
  m->pos += count;
  return static_cast<int>(count);
}

struct GifCloser {
  GifFileType* gif;
  ~GifCloser() {
    int error = 0;
    if (gif) DGifCloseFile(gif, &error);
  }
};

} // namespace

bool CGifMask::Decode(const void* data, std::size_t size) {
  width = height = 0;
  grey.clear();
  if (!data || size == 0) return false;
  MemorySource source{static_cast<const std::uint8_t*>(data), size, 0};
  int error = 0;
  GifCloser file{DGifOpen(&source, ReadMemory, &error)};
  GifFileType* gif = file.gif;
  if (!gif) return false;
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE) return false;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
      // The extension's sub-blocks must be used up, until giflib gives a null block, before the
      // next record can be read.
      while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
    const int w = gif->Image.Width, h = gif->Image.Height;
    if (!hgePictureFits(w, h)) return false;
    const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    if (!map || !map->Colors || map->ColorCount < 1) return false;
    // Entries beyond the colour map stay 0, so any pixel byte can index the table.
    std::array<std::uint8_t, 256> palette{};
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
      const GifColorType& c = map->Colors[i];
      // The weights add up to 1024, which the shift divides out: white gives 255, pure red 255 *
      // 306 >> 10 = 76.
      palette[i] = static_cast<std::uint8_t>((c.Red * 306 + c.Green * 601 + c.Blue * 117) >> 10);
    }
    std::vector<GifPixelType> row(static_cast<std::size_t>(w));
    std::vector<std::uint8_t> levels(static_cast<std::size_t>(w) * h);
    auto readRow = [&](int y) {
      if (DGifGetLine(gif, row.data(), w) == GIF_ERROR) return false;
      for (int x = 0; x < w; ++x) levels[static_cast<std::size_t>(y) * w + x] = palette[row[x]];
      return true;
    };
    if (gif->Image.Interlace) {
      // Interlaced rows arrive in four passes; a height of 8 is filled in the order 0, 4, 2, 6, 1,
      // 3, 5, 7.
      static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < h; y += step[pass])
          if (!readRow(y)) return false;
    } else {
      for (int y = 0; y < h; ++y)
        if (!readRow(y)) return false;
    }
    width = w;
    height = h;
    grey = std::move(levels);
    return true;
  }
}

int CGifMask::GetGray(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return -1;
  return grey[static_cast<std::size_t>(y) * width + x];
}

} // namespace KW::HGENS

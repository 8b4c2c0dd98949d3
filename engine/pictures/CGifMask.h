// The grey levels of a GIF picture's first frame, read from memory with giflib: the alpha mask of a texture.
#pragma once

#include "platform/hgePictureLimits.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KW::HGENS {

class CGifMask {
public:
  // False (and an invalid mask) when the data is not a readable GIF.
  bool Decode(const void* data, std::size_t size);
  bool IsValid() const { return width > 0; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  // The grey level 0-255 of the palette entry at (x, y), rows counted from the top; -1 outside the picture.
  int GetGray(int x, int y) const;

private:
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> grey; // per pixel, already looked up in the palette
};

} // namespace KW::HGENS

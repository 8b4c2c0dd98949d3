// Test pictures encoded in memory: JPEG-2000 files (OpenJPEG's encoder) and grey GIF masks (giflib).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace TestImages {

// A lossless JP2 file of `components` 8-bit components (1 grey, 3 RGB, 4 RGBA) taken from pixel(x, y) as
// 0xAARRGGBB.
std::string EncodeJp2(int width, int height, int components, const std::function<std::uint32_t(int, int)>& pixel);
// The same picture's colours (alpha dropped) as a lossless JP2 file of three 8-bit components in the sYCC colour
// space: luma, blue and red difference.
std::string EncodeSyccJp2(int width, int height, const std::function<std::uint32_t(int, int)>& pixel);
// A GIF of 256 grey palette entries whose pixel (x, y) (rows from the top) has the grey level grey(x, y).
std::string EncodeGreyGif(int width, int height, const std::function<int(int, int)>& grey);

} // namespace TestImages

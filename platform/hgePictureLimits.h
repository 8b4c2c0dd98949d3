// The largest picture any decoder accepts, so that a hostile header cannot ask for gigabytes.
#pragma once

inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 16 * 1024 * 1024;

// Whether a picture of that size may be decoded.
inline bool hgePictureFits(long long width, long long height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

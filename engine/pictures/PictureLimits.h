// The largest picture a decoder accepts, so that a hostile header cannot ask for gigabytes.
#pragma once

namespace KW::HGENS {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 16 * 1024 * 1024;

} // namespace KW::HGENS

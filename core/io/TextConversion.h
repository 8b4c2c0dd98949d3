// Conversions between UTF-8 text and the game's wide strings of UTF-16 code units (one unit per wchar_t).
#pragma once

#include <string>
#include <string_view>

namespace KW {

// Characters beyond the BMP become surrogate pairs. Malformed input (a stray byte, an overlong form, an encoded
// surrogate, a truncated sequence) becomes U+FFFD, one per bad byte.
std::wstring Utf8ToWide(std::string_view text);
// Surrogate pairs become one character. A lone surrogate becomes U+FFFD. A unit above 0xFFFF (as a wide literal
// of a non-BMP character holds on Linux) is taken as the code point itself.
std::string WideToUtf8(std::wstring_view text);

} // namespace KW

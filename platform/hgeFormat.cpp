// printf-style formatting into a std::string.
#include "platform/hgeFormat.h"

#include <cstdio>

// Formats in two passes, the first on a copy of `args` to measure the length; a failed measurement
// yields an empty string.
std::string hgeFormatV(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, format, args);
  return out;
}

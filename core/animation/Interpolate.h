// Linear blends of the value types that tracks and curves animate (ints truncate toward zero), and progress in time.
#pragma once

#include "core/object/TPoint.h"
#include "platform/hgeColor.h"

#include <climits>
#include <cmath>

namespace KW {

// Truncation toward zero that keeps NaN and out-of-range results out of an int.
inline int TruncToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

inline float Interpolate(float from, float to, float s) { return (1.f - s) * from + s * to; }
inline int Interpolate(int from, int to, float s) {
  return TruncToInt((1.f - s) * static_cast<float>(from) + s * static_cast<float>(to));
}
template <class T> TPoint<T> Interpolate(const TPoint<T>& from, const TPoint<T>& to, float s) {
  return {Interpolate(from.x, to.x, s), Interpolate(from.y, to.y, s)};
}
inline hgeColor Interpolate(const hgeColor& from, const hgeColor& to, float s) {
  return {Interpolate(from.r, to.r, s), Interpolate(from.g, to.g, s), Interpolate(from.b, to.b, s),
          Interpolate(from.a, to.a, s)};
}

// Elapsed time as a share of a duration, limited to 1 (no lower limit); a duration of 0 is already over.
inline float Progress(float elapsed, float duration) {
  if (duration <= 0.f) return 1.f;
  const float s = elapsed / duration;
  return s > 1.f ? 1.f : s;
}

} // namespace KW

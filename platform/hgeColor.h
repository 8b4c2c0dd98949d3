// The engine's colour: four floats 0-1, and its packed 0xAARRGGBB form.
#pragma once

#include "platform/hgeTypes.h"

// Colour arithmetic runs on unclamped floats, channel by channel with alpha included, so sums,
// differences and rates of change may leave 0-1. Range is enforced later: Clamp does it in place,
// and GetHWColor does it on the packed result while leaving the floats alone. SetHWColor goes the
// other way, dividing each byte by 255.
class hgeColor {
public:
  float r, g, b, a;

  hgeColor(float _r, float _g, float _b, float _a) : r(_r), g(_g), b(_b), a(_a) {}
  explicit hgeColor(DWORD col) { SetHWColor(col); }
  hgeColor() : r(0), g(0), b(0), a(0) {}

  hgeColor operator-(const hgeColor& c) const { return hgeColor(r - c.r, g - c.g, b - c.b, a - c.a); }
  hgeColor operator+(const hgeColor& c) const { return hgeColor(r + c.r, g + c.g, b + c.b, a + c.a); }
  hgeColor operator*(const hgeColor& c) const { return hgeColor(r * c.r, g * c.g, b * c.b, a * c.a); }
  hgeColor& operator-=(const hgeColor& c) { return *this = *this - c; }
  hgeColor& operator+=(const hgeColor& c) { return *this = *this + c; }
  bool operator==(const hgeColor& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  bool operator!=(const hgeColor& c) const { return !(*this == c); }
  // A zero divisor returns the colour unchanged, so no channel becomes infinite or NaN from it.
  hgeColor operator/(float s) const { return s == 0.f ? *this : hgeColor(r / s, g / s, b / s, a / s); }
  hgeColor operator*(float s) const { return hgeColor(r * s, g * s, b * s, a * s); }
  hgeColor& operator*=(float s) { return *this = *this * s; }

  void Clamp() {
    r = ClampUnit(r);
    g = ClampUnit(g);
    b = ClampUnit(b);
    a = ClampUnit(a);
  }
  void SetHWColor(DWORD col) {
    a = static_cast<float>((col >> 24) & 0xFF) / 255.f;
    r = static_cast<float>((col >> 16) & 0xFF) / 255.f;
    g = static_cast<float>((col >> 8) & 0xFF) / 255.f;
    b = static_cast<float>(col & 0xFF) / 255.f;
  }
  DWORD GetHWColor() const {
    // Byte truncates rather than rounds: 0.5 becomes 127.5 and is stored as 127. A NaN fails both
    // of its comparisons and gives 0.
    return (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
  }

private:
  static float ClampUnit(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
  // NaN and out-of-range channels clamp instead of wrapping.
  static DWORD Byte(float v) { return v >= 1.f ? 255u : (v > 0.f ? static_cast<DWORD>(v * 255.f) : 0u); }
};

inline hgeColor operator*(float s, const hgeColor& c) { return c * s; }

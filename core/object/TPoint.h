// A pair {x, y} of int or float: positions, scales, sizes; board cells use it as {row, col}.
#pragma once

namespace KW {

template <class T> struct TPoint {
  T x{};
  T y{};

  constexpr TPoint() = default;
  constexpr TPoint(T px, T py) : x(px), y(py) {}
  template <class U>
  constexpr explicit TPoint(const TPoint<U>& o) : x(static_cast<T>(o.x)), y(static_cast<T>(o.y)) {}

  constexpr bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const TPoint& o) const { return !(*this == o); }
  constexpr TPoint operator+(const TPoint& o) const { return TPoint(x + o.x, y + o.y); }
  constexpr TPoint operator-(const TPoint& o) const { return TPoint(x - o.x, y - o.y); }
  constexpr TPoint operator*(T k) const { return TPoint(x * k, y * k); }
  constexpr TPoint operator/(T k) const { return TPoint(x / k, y / k); }
  constexpr TPoint& operator+=(const TPoint& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
};

} // namespace KW

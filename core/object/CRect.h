// The integer rectangle {left, top, right, bottom} of bounds and hit tests, with union and copy helpers.
#pragma once

namespace KW {

struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return right - left <= 0 || bottom - top <= 0; }
  // Hit tests include all four edges.
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool operator==(const CRect&) const = default;
};

// Both non-empty: the bounding box; one empty: the other; both empty: all zeros. True when the result is non-empty.
bool UnionRect(CRect& result, const CRect& a, const CRect& b);
inline CRect UnionRect(const CRect& a, const CRect& b) {
  CRect r;
  UnionRect(r, a, b);
  return r;
}
// Copies a non-empty rectangle, zeroes the destination for an empty one; true when it copied.
bool AssignNonEmptyRect(CRect& destination, const CRect& source);

} // namespace KW

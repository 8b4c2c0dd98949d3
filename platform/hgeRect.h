// The engine's float rectangle, used for bounding boxes.
#pragma once

// Four float edges and a flag for an empty box: after Clear, the first point given to Encapsulate
// becomes the whole box and later points only push its edges outwards.
class hgeRect {
public:
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  hgeRect(float _x1, float _y1, float _x2, float _y2) : x1(_x1), y1(_y1), x2(_x2), y2(_y2), clean(false) {}
  hgeRect() = default;

  void Clear() { clean = true; }
  bool IsClean() const { return clean; }
  void Set(float _x1, float _y1, float _x2, float _y2) {
    x1 = _x1;
    y1 = _y1;
    x2 = _x2;
    y2 = _y2;
    clean = false;
  }
  void SetRadius(float x, float y, float r) { Set(x - r, y - r, x + r, y + r); }
  void Encapsulate(float x, float y) {
    if (clean) {
      Set(x, y, x, y);
      return;
    }
    if (x < x1) x1 = x;
    if (x > x2) x2 = x;
    if (y < y1) y1 = y;
    if (y > y2) y2 = y;
  }
  // Left and top edges are inside, right and bottom are not.
  bool TestPoint(float x, float y) const { return !clean && x >= x1 && x < x2 && y >= y1 && y < y2; }
  bool Intersect(const hgeRect* rect) const {
    if (clean || rect->clean) return false;
    // Touching edges count: 0 to 10 meets 10 to 20.
    return !(x2 < rect->x1 || rect->x2 < x1 || y2 < rect->y1 || rect->y2 < y1);
  }

private:
  bool clean = true;
};

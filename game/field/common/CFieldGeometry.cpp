// The hexagonal grid's mappings between cells and screen points, and its neighbour table.
#include "game/field/common/CFieldGeometry.h"

#include <cmath>

// Maps the cells of a hexagonal grid, held as {row, col}, to screen points and back. The mappings
// use values that Recalculate derives from size, scale and the level offsets, so a change to those
// takes effect only after it has run again. PointToCell makes an estimate by division and then
// compares real centres from CellToPoint around it. Odd rows stand half a column to the right,
// which is why neighbour steps depend on the row's parity.
CFieldGeometry& CFieldGeometry::Instance() {
  static CFieldGeometry geometry;
  return geometry;
}

CFieldGeometry::CFieldGeometry() { Recalculate(); }

// Size 56 with scale 1 and no offsets gives a row pitch of 42, a column pitch of about 48.5, an
// origin of 28 on both axes and a half column width of 24.
void CFieldGeometry::Recalculate() {
  rowPitch = size * 3.f / 4.f;
  columnPitch = static_cast<float>(size * std::sqrt(3.0) / 2.0);
  originX = (size / 2.f + levelOffsetX) / scale;
  originY = (size / 2.f + levelOffsetY) / scale;
  halfColumnWidth = std::trunc(columnPitch * scale / 2.f);
}

void CFieldGeometry::SetForLevel(float offsetX, float offsetY) {
  size = 56.f;
  Recalculate();
  scale = 1.f;
  Recalculate();
  levelOffsetX = offsetX;
  levelOffsetY = offsetY;
  Recalculate();
}

KW::TPoint<float> CFieldGeometry::CellToPoint(int row, int col) const {
  float x = static_cast<float>(col) * columnPitch + originX;
  const float y = static_cast<float>(row) * rowPitch + originY;
  // Cell {1, 0} comes to x 28 + 24.25 and y 28 + 42, which is cut to {52, 70}.
  if (row % 2 != 0) x += columnPitch * 0.5f;
  return {std::trunc(x), std::trunc(y)};
}

namespace {

// Truncation for quotients at or above 0, one lower for negative ones.
int CandidateIndex(float q) {
  const int i = static_cast<int>(q);
  return q >= 0.f ? i : i - 1;
}

float Distance(const KW::TPoint<float>& a, const KW::TPoint<float>& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

} // namespace

KW::TPoint<int> CFieldGeometry::PointToCell(const KW::TPoint<float>& point) const {
  const float qy = (point.y - originY) / rowPitch;
  const float qx = (point.x - originX) / columnPitch;
  // This estimate ignores the shift of odd rows, so it is only the corner from which the search
  // below starts.
  const int r = CandidateIndex(qy);
  const int c = CandidateIndex(qx);
  KW::TPoint<int> result{r, c};
  float best = Distance(point, CellToPoint(r, c));
  for (int i = r; i <= r + 1; ++i) {
    // An even row tests columns c and c + 1, an odd one c alone (a negative odd row three columns).
    for (int j = c; j < c - (i % 2) + 2; ++j) {
      const float d = Distance(point, CellToPoint(i, j));
      // Only a strictly nearer centre wins, so on a tie the cell tried first stays.
      if (best > d) {
        result = {i, j};
        best = d;
      }
    }
  }
  return result;
}

KW::TPoint<int> GetNeighbour(int direction, const KW::TPoint<int>& cell) {
  // Comparing with 0 rather than 1 also covers negative rows, as -1 % 2 is -1.
  const bool odd = cell.x % 2 != 0;
  switch (direction) {
  case DIR_LEFT: return {cell.x, cell.y - 1};
  case DIR_RIGHT: return {cell.x, cell.y + 1};
  case DIR_UP_LEFT: return {cell.x - 1, odd ? cell.y : cell.y - 1};
  case DIR_UP_RIGHT: return {cell.x - 1, odd ? cell.y + 1 : cell.y};
  case DIR_DOWN_LEFT: return {cell.x + 1, odd ? cell.y : cell.y - 1};
  case DIR_DOWN_RIGHT: return {cell.x + 1, odd ? cell.y + 1 : cell.y};
  default: return cell;
  }
}

bool AreNeighbours(const KW::TPoint<int>& a, const KW::TPoint<int>& b) {
  for (int dir : kNeighbourOrder)
    if (GetNeighbour(dir, a) == b) return true;
  return false;
}

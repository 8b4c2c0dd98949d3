// The one hexagonal-grid geometry of the board: cells to screen points, points to cells, neighbour steps.
#pragma once

#include "core/object/TPoint.h"

// Direction codes are bit sets: 1 left, 2 right, 4 up, 8 down.
enum : int {
  DIR_LEFT = 1,
  DIR_RIGHT = 2,
  DIR_UP_LEFT = 5,
  DIR_UP_RIGHT = 6,
  DIR_DOWN_LEFT = 9,
  DIR_DOWN_RIGHT = 10,
};

// The order in which every caller visits the six neighbours of a cell.
inline constexpr int kNeighbourOrder[6] = {DIR_UP_RIGHT, DIR_UP_LEFT, DIR_LEFT, DIR_DOWN_LEFT, DIR_DOWN_RIGHT,
                                           DIR_RIGHT};

class CFieldGeometry {
public:
  // The process-wide record: size 56, scale 1, no level offset.
  static CFieldGeometry& Instance();

  CFieldGeometry();

  // Derives the pitches, the origin and the half column width from size, scale and the level offsets.
  void Recalculate();
  // What a level load does before the cells are placed: default size and scale, then the level's offsets.
  void SetForLevel(float offsetX, float offsetY);

  // The screen point of a cell centre, truncated toward zero to whole pixels.
  KW::TPoint<float> CellToPoint(int row, int col) const;
  KW::TPoint<float> CellToPoint(const KW::TPoint<int>& cell) const { return CellToPoint(cell.x, cell.y); }
  // The cell whose (truncated) centre is nearest; not tested against any grid.
  KW::TPoint<int> PointToCell(const KW::TPoint<float>& point) const;

  float size = 56.f;
  float scale = 1.f;
  float rowPitch = 0.f;
  float columnPitch = 0.f;
  float originX = 0.f;
  float originY = 0.f;
  float halfColumnWidth = 0.f;
  float levelOffsetX = 0.f;
  float levelOffsetY = 0.f;
};

// One step from a cell in a direction; any other code leaves the cell where it is. No bounds test.
KW::TPoint<int> GetNeighbour(int direction, const KW::TPoint<int>& cell);
// Whether b is one of the six neighbours of a.
bool AreNeighbours(const KW::TPoint<int>& a, const KW::TPoint<int>& b);

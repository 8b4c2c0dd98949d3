// What cells, chips and their motions need of the board they stand on; the board implements it.
#pragma once

#include "core/object/THolder.h"
#include "core/object/TPoint.h"

class CCell;
class CFlyObject;

class IFieldBoard {
public:
  // The cell at a grid place; empty outside the grid or where no cell stands.
  virtual KW::THolder<CCell> GetCellAt(const KW::TPoint<int>& cell) = 0;
  // The board updates the fly object until it has finished, then drops it.
  virtual void AddFlyObject(const KW::THolder<CFlyObject>& fly) = 0;
  // A travelling segment reached the cell: a letter is collected, an artefact counted off, any other chip
  // explodes at the segment's speed.
  virtual void HitChipBySegment(const KW::TPoint<int>& cell) = 0;

protected:
  ~IFieldBoard() = default;
};

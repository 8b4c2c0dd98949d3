// What cells, chips and their motions need of the board they stand on; the board implements it.
#pragma once

#include "core/TPoint.h"

class IFieldBoard {
public:
  // A travelling segment reached the cell: a letter is collected, an artefact counted off, any other chip
  // explodes at the segment's speed.
  virtual void HitChipBySegment(const KW::TPoint<int>& cell) = 0;

protected:
  ~IFieldBoard() = default;
};

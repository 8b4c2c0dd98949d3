// One move the level bot weighs: the two cells of a swap and what it is worth.
#pragma once

#include "game/field/common/FieldPoints.h"

struct BotMove {
  CellPoint a{-1, -1}, b{-1, -1};
  int progress = 0; // what the cleared cells and the chips beside them bring the level's goal
  int cleared = 0; // cells the lines clear, with a bonus chip's blast counted in
};

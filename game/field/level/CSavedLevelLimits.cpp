// The bounds of a level in progress, from the level's cells and the moves made.
#include "game/field/level/CSavedLevelLimits.h"

#include "game/field/common/FieldIds.h"

#include <algorithm>

CSavedLevelLimits::CSavedLevelLimits(const CLevelDescription& level, int movesMade) {
  long long cells = 0;
  for (const auto& row : level.grid)
    for (const SLevelCell& cell : row) {
      if (cell.substrate < 0) continue;
      ++cells;
      stones += cell.substrate == SUBSTRATE_STONE;
      placedArtefacts += cell.chipType == CHIP_MAGIC;
    }
  // The move under way counts too.
  const long long moves = std::clamp(movesMade, 0, kMaxMoves) + 1LL;
  count = std::min(kMaxCount, moves * cells * kClearsPerMove);
  points = std::min(kMaxPoints, count * kPointsPerChip);
}

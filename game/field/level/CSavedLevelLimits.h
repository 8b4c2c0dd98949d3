// What a level in progress can hold: the bounds that the counters of a saved level are checked against, so that
// a damaged record never reaches the statistics or the player's profile.
#pragma once

#include "game/field/level/CLevelDescription.h"

class CSavedLevelLimits {
public:
  // Far more moves than anyone makes in one level.
  static constexpr int kMaxMoves = 1'000'000;
  // One move with all its cascades clears the whole board at most this many times over.
  static constexpr int kClearsPerMove = 16;
  // The most points one removed chip can bring: its match, a long run, gold, and the largest goal bonus.
  static constexpr int kPointsPerChip = 200;
  // Ceilings whatever the level, so that the statistics and the profile can add and multiply them.
  static constexpr long long kMaxCount = 1'000'000;
  static constexpr long long kMaxPoints = kMaxCount * kPointsPerChip;

  CSavedLevelLimits(const CLevelDescription& level, int movesMade);

  static bool Moves(int moves) { return moves >= 0 && moves <= kMaxMoves; }
  // A count of chips, cells, combos or shots of the moves made so far.
  bool Count(long long value) const { return value >= 0 && value <= count; }
  bool Points(long long value) const { return value >= 0 && value <= points; }
  // Stone cells and artefact chips the level places on its board.
  int Stones() const { return stones; }
  int PlacedArtefacts() const { return placedArtefacts; }

private:
  long long count = 0, points = 0;
  int stones = 0, placedArtefacts = 0;
};

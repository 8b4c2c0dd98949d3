// The board's process-wide counters and hooks.
#include "game/field/CFieldContext.h"

#include <algorithm>

// One shared context is built on the first call, so its counts persist between levels until
// ResetForLevel clears them.
CFieldContext& CFieldContext::Instance() {
  static CFieldContext context;
  return context;
}

// Leaves the board and sounds pointers in place.
void CFieldContext::ResetForLevel() {
  std::fill(std::begin(chipTypeCounts), std::end(chipTypeCounts), 0);
  burningChips = 0;
  std::fill(std::begin(substrateCounts), std::end(substrateCounts), 0);
  icedCells = 0;
}

void CFieldContext::PlaySound(const std::string& name, int count, float delay, float interval) {
  if (sounds) sounds->Play(name, count, delay, interval);
}

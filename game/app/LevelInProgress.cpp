// The saved level's bytes. The board does not write or read its whole state yet, so a level left half-played
// starts afresh next time rather than resuming from bytes that would not restore it.
#include "game/app/LevelInProgress.h"

bool WriteLevelInProgress(CGameField&, std::string& bytes) {
  bytes.clear();
  return false;
}

bool ReadLevelInProgress(CGameField&, const std::string&) { return false; }

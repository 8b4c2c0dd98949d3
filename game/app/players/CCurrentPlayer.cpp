// The current profile's counters and flags for the board.
#include "game/app/players/CCurrentPlayer.h"

#include "game/app/players/CPlayerManager.h"

namespace {

// Forwards the board's reads and writes to whichever profile the player store holds as current at
// the time of the call, so a change of player takes effect at once. An index outside 0 to 16 reads
// as 0, and a write to it is dropped.
bool Valid(int index) { return index >= 0 && index < CPlayerProfile::kCounterCount; }

} // namespace

CCurrentPlayer& CCurrentPlayer::Instance() {
  static CCurrentPlayer player;
  return player;
}

int CCurrentPlayer::GetCounter(int index) {
  return Valid(index) ? CPlayerManager::Instance().GetCurrentProfile().counters[index] : 0;
}

void CCurrentPlayer::SetCounter(int index, int value) {
  if (Valid(index)) CPlayerManager::Instance().GetCurrentProfile().counters[index] = value;
}

void CCurrentPlayer::SetNoLevelInProgress(bool none) {
  CPlayerManager::Instance().GetCurrentProfile().noLevelInProgress = none;
}

int CCurrentPlayer::GetLevelInStage() { return CPlayerManager::Instance().GetLevelInStage(0); }

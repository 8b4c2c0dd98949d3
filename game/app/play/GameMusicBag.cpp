// The game's music bag.
#include "game/app/play/GameMusicBag.h"

// Builds the shared bag on first use and adds weighted tracks to it.
CWeightedBag& GameMusicBag() {
  static CWeightedBag bag;
  return bag;
}

void ResetGameMusicBag() {
  for (int track = 0; track < 3; ++track) GameMusicBag().Add(100, track);
}

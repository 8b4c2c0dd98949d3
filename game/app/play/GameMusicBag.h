// The bag the in-game screen draws its music from: values 0, 1 and 2 for "game_process1" to "game_process3".
#pragma once

#include "game/field/goals/CWeightedBag.h"

// The one bag of the process, empty until ResetGameMusicBag.
CWeightedBag& GameMusicBag();
// Adds the three tracks with equal weights; it does not empty the bag first.
void ResetGameMusicBag();

// The level in progress as the player's record keeps it: the board written to and read from a byte string.
#pragma once

#include <string>

class CGameField;

// False when the board cannot be written; the record then holds no level in progress.
bool WriteLevelInProgress(CGameField& field, std::string& bytes);
// False when the string does not restore the board; it may be half read, and the level must be loaded afresh.
bool ReadLevelInProgress(CGameField& field, const std::string& bytes);

// The board's process-wide state in one place: live counts of chips, substrates and ice, and the current board.
#pragma once

#include "game/field/FieldIds.h"

#include <string>

class IFieldBoard;

// Plays the board's game sounds by name: count plays in a row (-1 looped), after a delay, dropping a request
// while one of the same name began less than the interval ago (all in ms).
class IFieldSounds {
public:
  virtual void Play(const std::string& name, int count, float delay, float interval) = 0;

protected:
  ~IFieldSounds() = default;
};

class CFieldContext {
public:
  static CFieldContext& Instance();

  // A new level starts from zero counts.
  void ResetForLevel();
  // Through the installed player; silent without one.
  void PlaySound(const std::string& name, int count = 1, float delay = 0.f, float interval = 0.f);

  int chipTypeCounts[CHIP_TYPE_COUNT] = {}; // live chips by type id
  int burningChips = 0;                     // live chips carrying fire
  int substrateCounts[SUBSTRATE_COUNT] = {}; // live cells by substrate kind
  int icedCells = 0;                        // live cells carrying ice

  IFieldBoard* board = nullptr; // the current board, null between levels
  IFieldSounds* sounds = nullptr;
};

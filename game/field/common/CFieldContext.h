// The board's process-wide state in one place: live counts of chips, substrates and ice, and the current board.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/drawables/IScene.h"
#include "game/field/common/FieldIds.h"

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
  // Through the installed player, else the engine's game sounds.
  void PlaySound(const std::string& name, int count = 1, float delay = 0.f, float interval = 0.f);

  // Pictures in the field scene; empty without a scene or for an unknown name, and every user copes with that.
  KW::CAnimationHandle CreateAnimation(const std::string& name);
  // Placed and played; removed from the scene when finished.
  KW::CAnimationHandle CreateEffect(const std::string& name, const KW::TPoint<float>& position, float delay = 0.f);
  // Sets the description "module.name" into an existing picture; false when there is none.
  static bool SetAnimationData(const KW::CAnimationHandle& picture, const std::string& name);

  int chipTypeCounts[CHIP_TYPE_COUNT] = {}; // live chips by type id
  int burningChips = 0;                     // live chips carrying fire
  int substrateCounts[SUBSTRATE_COUNT] = {}; // live cells by substrate kind
  int icedCells = 0;                        // live cells carrying ice

  bool cheatMode = false;        // the cheat code's switch: digit keys end the level or make bonuses
  IFieldBoard* board = nullptr; // the current board, null between levels
  IFieldSounds* sounds = nullptr; // a player of its own (tests); null plays through the engine's game sounds
  KW::THolder<KW::IScene> scene; // the in-game screen's scene, where every picture of the board lives
};

// The current player's record as the board sees it: counters by index and the level-in-progress flag.
#pragma once

#include <array>

// Counter indexes of the player's record that the board and the level goals read and add to.
enum : int {
  PLAYER_SEGMENTAL = 0,
  PLAYER_CHIPS_MARBLE = 1,
  PLAYER_GOLD_CELLS = 2,
  PLAYER_SILVER_CELLS = 3,
  PLAYER_STONES = 4,
  PLAYER_NEGATIVES = 5,
  PLAYER_FROZEN = 6,
  PLAYER_COMBOS = 7,
  PLAYER_GOLD_SHOTS = 8,
  PLAYER_SILVER_SHOTS = 9,
  PLAYER_ARTEFACTS = 10,
  PLAYER_WORDS = 11,
  PLAYER_TOTAL_SCORE = 12,
  PLAYER_LEVEL = 13,
  PLAYER_WHIRLWIND = 14,
  PLAYER_COUNTER_COUNT = 17,
};

// The game application puts its player store behind this; the board never sees the store itself.
class IFieldPlayer {
public:
  // Any index outside 0-16 reads as 0 and is not written.
  virtual int GetCounter(int index) = 0;
  virtual void SetCounter(int index, int value) = 0;
  virtual void SetNoLevelInProgress(bool none) = 0;
  // The current level's place within its stage, from 1.
  virtual int GetLevelInStage() = 0;

protected:
  ~IFieldPlayer() = default;
};

// A record of its own, for a board that runs without a player store (tests, tools).
class CFieldPlayerRecord : public IFieldPlayer {
public:
  int GetCounter(int index) override { return Valid(index) ? counters[index] : 0; }
  void SetCounter(int index, int value) override {
    if (Valid(index)) counters[index] = value;
  }
  void SetNoLevelInProgress(bool none) override { noLevelInProgress = none; }
  int GetLevelInStage() override { return levelInStage; }

  std::array<int, PLAYER_COUNTER_COUNT> counters{};
  bool noLevelInProgress = true;
  int levelInStage = 1;

private:
  static bool Valid(int index) { return index >= 0 && index < PLAYER_COUNTER_COUNT; }
};

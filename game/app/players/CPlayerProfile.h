// One player's record: statistics, progress, trophies and artefacts, hints shown, and the level in progress.
#pragma once

#include <string>
#include <vector>

class CFieldReader;
namespace KW {
class COutputStream;
}

// Counters by index.
enum : int {
  PROFILE_SEGMENTAL = 0,
  PROFILE_CHIPS_MARBLE = 1,
  PROFILE_GOLD_CELLS = 2,
  PROFILE_SILVER_CELLS = 3,
  PROFILE_STONES = 4,
  PROFILE_NEGATIVES = 5,
  PROFILE_FROZEN = 6,
  PROFILE_COMBOS = 7,
  PROFILE_GOLD_SHOTS = 8,
  PROFILE_SILVER_SHOTS = 9,
  PROFILE_ARTEFACTS = 10,
  PROFILE_WORDS = 11,
  PROFILE_TOTAL_SCORE = 12,
  PROFILE_LEVEL = 13, // 1-based; 81 after the last level
  PROFILE_WHIRLWIND = 14,
  PROFILE_STAGES = 15, // trophies won, at most 7
  PROFILE_SPARE = 16,
};

class CPlayerProfile {
public:
  enum : int { kCounterCount = 17, kArtefactCount = 7, kTutorialHintCount = 31, kBonusHintCount = 4 };
  enum : int { kLastLevelNumber = 81, kMaxStages = 7 };

  CPlayerProfile() { Reset(); }
  // The defaults of a new player; the saved level is kept.
  void Reset();

  void Write(KW::COutputStream& out) const;
  // One profile record; the level and stage counters are clamped to what they index. False on short data.
  bool Read(CFieldReader& in);

  bool operator==(const CPlayerProfile&) const = default;

  int counters[kCounterCount];
  bool noLevelInProgress;
  bool gameCompleted;
  bool mainMenuHintPending;
  bool artefacts[kArtefactCount];
  std::vector<bool> tutorialHints; // not yet shown
  bool bonusHints[kBonusHintCount]; // not yet shown, bonus kinds 1-4
  bool comboHint;
  bool whirlwindHint;
  std::string savedLevel; // the board's record of a level in progress; empty when none
};

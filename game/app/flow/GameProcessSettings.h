// The gameplay timings of "setting.cfg" section "GameProcess", stored as game variables of the same names.
#pragma once

struct GameProcessTiming {
  const char* key;
  int defaultValue;
  bool divides; // used as a duration that something is divided by: at least 1 ms
};

inline constexpr GameProcessTiming kGameProcessTimings[] = {
    {"FallTime", 250, true},
    {"MoveTime", 250, true},
    {"FalseMoveTime", 500, true},
    {"WhirlWindDegreePerSecond", 180, false},
    {"WhirlWindTime", 500, true},
    {"BonusFlyTime", 200, true},
    {"HintTimeOut", 6000, false},
    {"SegmentMoveTime", 100, true},
    {"LetterFlyTime", 2000, true},
    {"BonusExplodeChipTimeOut", 150, false},
    {"SilverTimeOut", 3000, false},
    {"GoldTimeOut", 2000, false},
};

// Points the engine's INI file at "setting.cfg" and reads every timing, the default when it or its key is missing.
void LoadGameProcessSettings();

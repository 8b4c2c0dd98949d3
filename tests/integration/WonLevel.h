// A won level for the statistic screen: level 3 of stage 1 won with gold, silver, a word and combos, the combo
// meter into the gold, on a board of its own.
#pragma once

#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/level/CLevelDescription.h"

class WonGoal : public CBaseGameStrategy {
public:
  using CBaseGameStrategy::CBaseGameStrategy;
  float GetProgress() override { return 1.f; }
  bool IsGoalReached() override { return true; }
};

struct WonLevel {
  // Sets the board's goal and the player's level; the statistic screen reads both when it opens.
  WonLevel() : goal(new WonGoal(&board, &level)) {
    goal->chipsFromGold = 12;
    goal->chipsFromSilver = 7;
    goal->combosMade = 3;
    goal->word = L"gem";
    goal->lettersTaken = {true, true, true};
    goal->levelScore = 1450;
    board.SetStrategy(goal);
    board.comboMeter = 9; // 9 of 13 points: into the gold
    board.UpdateComboMeter();
    CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 4;
  }

  CLevelDescription level;
  CGameField board;
  KW::THolder<WonGoal> goal;
};

// The tutorial's steps and the bonus hints, each shown once per player: what shows, where, and on which move.
#pragma once

#include "core/object/TPoint.h"

#include <array>
#include <string>

struct CTutorialHintRecord {
  int level;              // 1-80
  int moves;              // the board's count of accepted moves at which the step applies
  unsigned char inputAllowed; // 0 blocks the board until the explanation closes
  int picture;            // arrow pictures: 0 none, 1 to 5
  std::string layout;     // the explanation screen; empty for none
  KW::TPoint<int> cell1, cell2; // the forced move as {row, col}; {-1, -1} for none
  unsigned char enabled;  // the current player has not seen it yet
};

struct CBonusHintRecord {
  std::string layout;
  unsigned char enabled;
};

enum : int { kTutorialHintCount = 31, kBonusHintCount = 4, kNoTutorialHint = 31 };

std::array<CTutorialHintRecord, kTutorialHintCount>& TutorialHintTable();
std::array<CBonusHintRecord, kBonusHintCount>& BonusHintTable();
// The two arrow pictures of a picture kind 1-5; empty names otherwise.
const char* HintPicture(int kind, int which);

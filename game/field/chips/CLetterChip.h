// A letter chip, type 18: it carries one letter of the level's word and is collected, never matched.
#pragma once

#include "game/field/chips/CBaseChip.h"

class CLetterChip : public CBaseChip {
public:
  static CChipHolder Create(int letterIndex, wchar_t letter);

  // A hit takes a chain level first, else the ice.
  void Hit() override;
  bool CanBurn() override { return true; }
  bool IsMatchable() override { return false; }
  bool CanBeBlasted() override { return true; }
  bool CanBeHitBySegment() override { return true; }
  bool CanBecomeBonus() override { return false; }

  int letterIndex; // the letter's position in the level's word
  wchar_t letter;

private:
  CLetterChip(int letterIndex, wchar_t letter);
};

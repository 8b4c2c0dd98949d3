// A plain coloured chip, types 1-16.
#pragma once

#include "game/field/chips/CBaseChip.h"

class CSimpleChip : public CBaseChip {
public:
  static CChipHolder Create(int type);

  bool CanBurn() override { return !(GetDecorations() & DECOR_FIRE) && !IsExploding(); }
  bool CanBeBlasted() override { return !IsExploding(); }
  bool CanBeHitBySegment() override { return true; }
  // Only a chip without decorations, or with ice among them, turns into a bonus.
  bool CanBecomeBonus() override {
    return GetBonusType() == BONUS_NONE && (GetDecorations() == 0 || (GetDecorations() & DECOR_ICE));
  }

private:
  explicit CSimpleChip(int type);
};

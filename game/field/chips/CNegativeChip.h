// The negative chip, type 17: it soils the cells it stands on and explodes when its decorations go.
#pragma once

#include "game/field/chips/CBaseChip.h"

class CNegativeChip : public CBaseChip {
public:
  static CChipHolder Create();

  bool CanBurn() override { return !IsExploding(); }
  bool CanBeBlasted() override { return !IsExploding(); }
  bool CanBeHitBySegment() override { return true; }
  bool CanBecomeBonus() override { return false; }
  void RemoveDecorations() override;

private:
  CNegativeChip();
};

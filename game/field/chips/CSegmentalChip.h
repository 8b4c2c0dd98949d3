// A segmental half, types 19-24: two halves of a pair travel to each other along a line.
#pragma once

#include "game/field/chips/CBaseChip.h"

class CSegmentalChip : public CBaseChip {
public:
  static CChipHolder Create(int type);

  bool CanBurn() override { return false; }
  bool CanBeBlasted() override { return false; }
  bool CanBeHitBySegment() override { return false; }
  // Held in a closed gate, the half stays.
  bool CanMove() override { return !held && CBaseChip::CanMove(); }
  bool CanBecomeBonus() override { return false; }

  bool held = false; // stands in a closed segmental gate; kept by the level goal

private:
  explicit CSegmentalChip(int type);
};

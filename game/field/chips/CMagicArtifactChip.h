// The magic artefact, type 25: brought down into a pocket, never matched, burnt or blasted.
#pragma once

#include "game/field/chips/CBaseChip.h"

class CMagicArtifactChip : public CBaseChip {
public:
  static CChipHolder Create();

  bool CanBurn() override { return false; }
  bool IsMatchable() override { return false; }
  bool CanBeBlasted() override { return false; }
  bool CanBeHitBySegment() override { return true; }
  bool CanBecomeBonus() override { return false; }

private:
  CMagicArtifactChip();
};

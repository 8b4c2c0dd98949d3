// The negative chip's picture and its end when its decorations are removed.
#include "game/field/chips/CNegativeChip.h"

CNegativeChip::CNegativeChip() : CBaseChip(CHIP_NEGATIVE, "block.block_negative") {}

CChipHolder CNegativeChip::Create() { return CChipHolder(new CNegativeChip()); }

void CNegativeChip::RemoveDecorations() {
  if (IsExploding()) return;
  ClearDecorations();
  Explode({-1, -1});
}

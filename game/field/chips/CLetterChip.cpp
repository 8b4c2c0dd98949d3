// The letter chip's picture with its letter, and its answer to a hit.
#include "game/field/chips/CLetterChip.h"

CLetterChip::CLetterChip(int index, wchar_t ch) : CBaseChip(CHIP_LETTER, "block.block_letter"), letterIndex(index), letter(ch) {
  if (mainSprite) mainSprite->SetChildText("_letter", std::wstring(1, letter));
}

CChipHolder CLetterChip::Create(int letterIndex, wchar_t letter) {
  return CChipHolder(new CLetterChip(letterIndex, letter));
}

void CLetterChip::Hit() {
  if (IsChained())
    LoseChainLevel();
  else if (IsIced())
    Defreeze();
}

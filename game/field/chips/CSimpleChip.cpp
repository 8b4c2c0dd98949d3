// The plain chip's picture.
#include "game/field/chips/CSimpleChip.h"

// Derives the picture's name from the type id, so type 7 shows block.block_7.
CSimpleChip::CSimpleChip(int chipType) : CBaseChip(chipType, "block.block_" + std::to_string(chipType)) {}

CChipHolder CSimpleChip::Create(int type) { return CChipHolder(new CSimpleChip(type)); }

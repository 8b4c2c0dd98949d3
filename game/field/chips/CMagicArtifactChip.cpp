// The artefact's picture.
#include "game/field/chips/CMagicArtifactChip.h"

// Builds the artefact on its fixed type and picture and returns it held.
CMagicArtifactChip::CMagicArtifactChip() : CBaseChip(CHIP_MAGIC, "block.block_magic") {}

CChipHolder CMagicArtifactChip::Create() { return CChipHolder(new CMagicArtifactChip()); }

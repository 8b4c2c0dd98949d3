// The segmental halves' pictures.
#include "game/field/chips/CSegmentalChip.h"

namespace {

const char* PictureOf(int type) {
  static const char* const names[] = {"block.block_hor_1",      "block.block_hor_2",      "block.block_diagonal_1",
                                      "block.block_diagonal_2", "block.block_universal_1", "block.block_universal_2"};
  // The names stand in the order of the type ids, so type 19 takes entry 0 and type 24 entry 5;
  // the range test keeps the index inside the table.
  return IsSegmentalType(type) ? names[type - CHIP_SEGMENT_HOR_1] : "";
}

} // namespace

CSegmentalChip::CSegmentalChip(int chipType) : CBaseChip(chipType, PictureOf(chipType)) {}

CChipHolder CSegmentalChip::Create(int type) { return CChipHolder(new CSegmentalChip(type)); }

// The board's id vocabularies: chip types, decorations, chip states, bonus types, substrates and blocks.
#pragma once

// Chip types.
enum : int {
  CHIP_NONE = -1,
  CHIP_RANDOM = 0, // a level cell whose chip is drawn from the goal's bag
  CHIP_FIRST_COLOUR = 1,
  CHIP_LAST_COLOUR = 16,
  CHIP_NEGATIVE = 17,
  CHIP_LETTER = 18,
  CHIP_SEGMENT_HOR_1 = 19,
  CHIP_SEGMENT_HOR_2 = 20,
  CHIP_SEGMENT_DIAG_1 = 21,
  CHIP_SEGMENT_DIAG_2 = 22,
  CHIP_SEGMENT_UNI_1 = 23,
  CHIP_SEGMENT_UNI_2 = 24,
  CHIP_MAGIC = 25,
  CHIP_TYPE_COUNT = 26, // also the explosion scan's "no colour fixed yet"
};

inline bool IsChipType(int type) { return type >= CHIP_FIRST_COLOUR && type <= CHIP_MAGIC; }
inline bool IsSegmentalType(int type) { return type >= CHIP_SEGMENT_HOR_1 && type <= CHIP_SEGMENT_UNI_2; }

// Decoration flags; the levels of ice, chain and fire are kept under the keys DECOR_ICE, DECOR_CHAINED, DECOR_FIRE.
enum : int {
  DECOR_FIRE = 0x08,
  DECOR_ICE = 0x10,
  DECOR_SIDE_CHAIN_1 = 0x20,
  DECOR_SIDE_CHAIN_2 = 0x40,
  DECOR_CHAIN_1 = 0x80,
  DECOR_CHAIN_2 = 0x100,
  DECOR_CHAINED = 0x1E0,
};

// Chip states.
enum : int { CHIP_IDLE = 1, CHIP_SELECTED = 3, CHIP_MOVING = 4, CHIP_EXPLODING = 5 };

// Bonus types.
enum : int { BONUS_NONE = 0, BONUS_HEX = 1, BONUS_ONE_LINE = 2, BONUS_X_LINES = 3, BONUS_THREE_LINES = 4 };

// Cell substrates, blocks and flags.
enum : int { SUBSTRATE_NONE = -1, SUBSTRATE_MARBLE = 0, SUBSTRATE_GOLD = 1, SUBSTRATE_SILVER = 2, SUBSTRATE_STONE = 3 };
enum : int { SUBSTRATE_COUNT = 4 };
enum : int { BLOCK_NONE = -1, BLOCK_POCKET = 0, BLOCK_GATE = 1 };
enum : int { CELL_ICE = 0x10 };

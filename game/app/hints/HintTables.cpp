// The tutorial table, the bonus hint table and the arrow pictures.
#include "game/app/hints/HintTables.h"

namespace {

// The same value that ForcesAMove tests for.
constexpr KW::TPoint<int> kNone{-1, -1};

} // namespace

std::array<CTutorialHintRecord, kTutorialHintCount>& TutorialHintTable() {
  // A row's index is also the index of its flag in the player's profile, so inserting or moving
  // rows shifts what players have already seen. An explanation stands before the arrows row of the
  // same level and move, because the first due row is taken. Row 1 reads: level 1, no moves made,
  // board open, picture kind 4, no explanation, swap {5, 3} with {6, 3}. The 1 at the end holds
  // until a walker copies the player's flags over it.
  static std::array<CTutorialHintRecord, kTutorialHintCount> table = {{
      {1, 0, 0, 0, "hint_ingame_1.hint_1", {5, 3}, {6, 3}, 1},
      {1, 0, 1, 4, "", {5, 3}, {6, 3}, 1},
      {1, 1, 0, 0, "hint_ingame_1.hint_2", kNone, kNone, 1},
      {3, 0, 0, 0, "hint_ingame_3.hint_1", {3, 5}, {3, 4}, 1},
      {3, 0, 1, 2, "", {3, 5}, {3, 4}, 1},
      {7, 0, 0, 0, "hint_ingame_7.hint_1", {6, 5}, {6, 6}, 1},
      {7, 0, 1, 2, "", {6, 5}, {6, 6}, 1},
      {9, 0, 0, 0, "hint_ingame_9.hint_1", {2, 5}, {2, 4}, 1},
      {9, 0, 1, 2, "", {2, 5}, {2, 4}, 1},
      {9, 1, 1, 3, "", {3, 6}, {4, 7}, 1},
      {10, 0, 0, 0, "hint_ingame_10.hint_1", {4, 6}, {5, 5}, 1},
      {10, 0, 1, 5, "", {4, 6}, {5, 5}, 1},
      {10, 1, 0, 1, "", {7, 1}, {7, 2}, 1},
      {12, 0, 0, 0, "hint_ingame_12.hint_1", {3, 2}, {4, 3}, 1},
      {12, 0, 1, 3, "", {3, 2}, {4, 3}, 1},
      {15, 0, 0, 0, "hint_ingame_15.hint_1", {2, 2}, {2, 3}, 1},
      {15, 0, 1, 1, "", {2, 2}, {2, 3}, 1},
      {25, 0, 0, 0, "hint_ingame_25.hint_1", {1, 3}, {2, 4}, 1},
      {25, 0, 1, 3, "", {1, 3}, {2, 4}, 1},
      {25, 1, 0, 1, "", {6, 4}, {6, 3}, 1},
      {25, 2, 1, 2, "", {9, 3}, {9, 4}, 1},
      {37, 0, 0, 0, "hint_ingame_37.hint_1", {7, 3}, {8, 4}, 1},
      {37, 0, 1, 3, "", {7, 3}, {8, 4}, 1},
      {47, 0, 0, 0, "hint_ingame_47.hint_1", {6, 5}, {7, 4}, 1},
      {47, 0, 1, 4, "", {6, 5}, {7, 4}, 1},
      {51, 0, 0, 0, "hint_ingame_51.hint_1", {4, 4}, {5, 4}, 1},
      {51, 0, 1, 3, "", {4, 4}, {5, 4}, 1},
      {66, 0, 0, 0, "hint_ingame_66.hint_1", {2, 5}, {3, 5}, 1},
      {66, 0, 1, 3, "", {2, 5}, {3, 5}, 1},
      {71, 0, 0, 0, "hint_ingame_71.hint_1", {2, 8}, {2, 7}, 1},
      {71, 0, 1, 2, "", {2, 8}, {2, 7}, 1},
  }};
  return table;
}

std::array<CBonusHintRecord, kBonusHintCount>& BonusHintTable() {
  // Ordered by bonus level: level 1 is entry 0, here and in the player's bonusHints.
  static std::array<CBonusHintRecord, kBonusHintCount> table = {{
      {"bonus_hint.bonus_1", 1},
      {"bonus_hint.bonus_2", 1},
      {"bonus_hint.bonus_3", 1},
      {"bonus_hint.bonus_4", 1},
  }};
  return table;
}

const char* HintPicture(int kind, int which) {
  static const char* const pictures[5][2] = {
      {"hint_in_game.hint_h", "hint_in_game.h_1"},   {"hint_in_game.hint_h2", "hint_in_game.h_1"},
      {"hint_in_game.hint_d", "hint_in_game.d_1"},   {"hint_in_game.hint_bd", "hint_in_game.bd_1"},
      {"hint_in_game.hint_bd2", "hint_in_game.bd_1"},
  };
  // Kind 0, used by the explanation rows, gets an empty name, which the walker takes as no
  // picture. It is not null because the caller builds a std::string from it. Kind 3 with which 1
  // gives "hint_in_game.d_1".
  if (kind < 1 || kind > 5 || which < 0 || which > 1) return "";
  return pictures[kind - 1][which];
}

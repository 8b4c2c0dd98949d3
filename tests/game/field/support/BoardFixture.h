// A board built from rows of characters, with a goal that deals scripted chips, on the recording field fakes.
#pragma once

#include "core/input/CGameProperties.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/IFieldPlayer.h"
#include "game/field/goals/CExplodeChipsGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "game/field/states/CFallDownChipsGameFieldState.h"
#include "tests/game/field/support/FieldFakes.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

// Deals the scripted types in order, then magic artefacts, which never match.
class ScriptedGoal : public CExplodeChipsGameStrategy {
public:
  using CExplodeChipsGameStrategy::CExplodeChipsGameStrategy;
  CChipHolder NextChip() override {
    int type = CHIP_MAGIC;
    if (!deal.empty()) {
      type = deal.front();
      deal.pop_front();
    }
    return CreateChip(type, false);
  }
  std::deque<int> deal;
};

// Characters of a board row: ' ' no cell, '.' an empty cell, 'a'-'p' the colours 1-16, 'N' a negative chip,
// 'M' a magic artefact (never matched, never blasted), 'L' a letter chip.
struct BoardFixture : FieldFixture {
  BoardFixture() {
    std::srand(7);
    KW::CGameProperties* p = KW::CGameProperties::GetInstance();
    for (const char* name : {"MoveTime", "FalseMoveTime", "FallTime"}) p->SetInt(name, 100);
    p->SetInt("BonusExplodeChipTimeOut", 20);
    p->SetInt("SilverTimeOut", 5000);
    p->SetInt("GoldTimeOut", 3000);
    CFallDownChipsGameFieldState::SideCoin() = 0;
    CGameField::SetPlayer(&player);
  }
  ~BoardFixture() { CGameField::SetPlayer(nullptr); }

  static int TypeOf(char c) {
    if (c >= 'a' && c <= 'p') return c - 'a' + 1;
    if (c == 'N') return CHIP_NEGATIVE;
    if (c == 'M') return CHIP_MAGIC;
    if (c == 'L') return CHIP_LETTER;
    return CHIP_NONE;
  }

  // Builds the grid in place (no fill animation) and installs the scripted goal; the special cells get their
  // blocks (pockets and gates).
  void Build(const std::vector<std::string>& rows, const std::wstring& word = L"",
             const std::vector<int>& extraValues = {}, const std::vector<SSpecialCell>& specials = {}) {
    CLevelDescription level;
    for (const std::string& row : rows) {
      std::vector<SLevelCell> cells;
      for (char c : row) cells.push_back(SLevelCell{c == ' ' ? -1 : 0, -1, -1});
      level.grid.push_back(cells);
    }
    level.goalType = GOAL_EXPLODE_CHIPS;
    level.goalCount = 1000;
    level.weights.assign(18, 0);
    level.word = word;
    level.extraValues = extraValues;
    level.specialCells = specials;
    for (const SSpecialCell& special : specials)
      if (special.kind == BLOCK_GATE) level.gates.push_back(special);
    ASSERT_TRUE(field.UseLevel(level, 1));
    goal = KW::THolder<ScriptedGoal>(new ScriptedGoal(&field, &field.GetLevel()));
    field.SetStrategy(goal);
    field.cascadeLevel = 0;
    field.combosThisMove = -1; // as right after a move
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
        if (rows[r][c] == ' ') continue;
        KW::THolder<CCell> cell = CCell::Create(SUBSTRATE_MARBLE);
        field.SetCellAt({r, c}, cell);
        const int type = TypeOf(rows[r][c]);
        if (type == CHIP_NONE) continue;
        CChipHolder chip = CBaseChip::CreateOfType(type, letters++, L'A');
        chip->PlaceAtCell(r, c);
        cell->SetChip(chip);
      }
    for (const SSpecialCell& special : specials)
      if (const KW::THolder<CCell> cell = field.GetCellAt({special.row, special.col})) cell->SetBlock(special.kind);
  }

  // The board as rows of characters, in the same alphabet.
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (int r = 0; r < field.GetRowCount(); ++r) {
      std::string row;
      for (int c = 0; c < field.GetColumnCount(); ++c) {
        if (!field.GetCellAt({r, c})) {
          row += ' ';
          continue;
        }
        const int t = field.GetChipKindAt(r, c);
        row += t < 0 ? '.' : t <= 16 ? static_cast<char>('a' + t - 1) : t == CHIP_NEGATIVE ? 'N' : t == CHIP_MAGIC ? 'M' : 'L';
      }
      out.push_back(row);
    }
    return out;
  }

  int StateId() {
    const KW::THolder<CBaseGameFieldState> s = field.GetState();
    return s ? s->GetId() : -1;
  }

  // Runs frames of 16 ms while the state is the given one (the fill and hide animations); false when it stays.
  bool RunWhile(int stateId, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && StateId() == stateId; ++i) field.Update(16.f);
    return StateId() != stateId;
  }

  // Runs frames of 16 ms until the turn is over (idle, nothing selected, no chip still animating).
  bool RunUntilIdle(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      field.Update(16.f);
      if (StateId() == STATE_IDLE && field.selection.empty() && field.GetAnimatingChips().empty()) return true;
    }
    return false;
  }

  FakeHGE hge;
  CFieldPlayerRecord player;
  CGameField field;
  KW::THolder<ScriptedGoal> goal;
  int letters = 0;
};

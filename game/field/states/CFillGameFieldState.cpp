// Building a level's board: cells, substrates, ice and blocks, the level's own chips and random chips without lines.
#include "game/field/states/CFillGameFieldState.h"

#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/fill/CFillGameFiledStrategy01.h"
#include "game/field/fill/CFillGameFiledStrategy02.h"
#include "game/field/fill/CFillGameFiledStrategy03.h"
#include "game/field/goals/CBaseGameStrategy.h"

#include <cstdlib>
#include <set>

// Builds the level's board in one go, hides it and lets one of three fill animations, picked at
// random, run over it. Enter does the building, so the cells and chips stand before the first
// Update; Update only drives the animation, then shows the level gem and goes to idle. Reading a
// saved state skips both and goes straight to idle.
void CFillGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  BuildBoard();
  HideBoard();
  board.UpdateProgress();
  board.UpdateScore();
  switch (std::rand() % 3) {
  case 0: strategy = KW::THolder<CBaseFillGameFiledStrategy>(new CFillGameFiledStrategy01(board)); break;
  case 1: strategy = KW::THolder<CBaseFillGameFiledStrategy>(new CFillGameFiledStrategy02(board)); break;
  default: strategy = KW::THolder<CBaseFillGameFiledStrategy>(new CFillGameFiledStrategy03(board)); break;
  }
}

void CFillGameFieldState::Update(const float& dt) {
  if (!field) return;
  if (strategy && !strategy->IsDone()) {
    strategy->Update(dt);
    return;
  }
  // GoToIdle replaces this state on the board, so the extra reference keeps the object alive until
  // Update returns.
  const KW::THolder<CBaseGameFieldState> keep(this);
  field->ShowLevelGem();
  strategy.Reset();
  field->UpdateProgress();
  field->GoToIdle();
}

void CFillGameFieldState::HideBoard() {
  for (int r = 0; r < field->GetRowCount(); ++r)
    for (int c = 0; c < field->GetColumnCount(); ++c)
      if (const KW::THolder<CCell> cell = field->GetCellAt({r, c})) {
        cell->SetShown(false);
        if (const CChipHolder chip = cell->GetChip()) chip->SetShown(false);
      }
}

void CFillGameFieldState::Read(KW::CInputStream&) { TakeCurrentBoard().GoToIdle(); }

// With a equal to b the two cells lie one behind the other, otherwise each is one step from p.
// Kinds 4 and 4 give 4; 4 and 5 give -1, and so do two cells without a kind, whose -1 values are
// equal but no colour.
int CFillGameFieldState::AvoidedColour(int a, const KW::TPoint<int>& p, int b) {
  const KW::TPoint<int> first = GetNeighbour(a, p);
  if (a == b && !field->IsInside(first)) return -1;
  const KW::TPoint<int> second = a == b ? GetNeighbour(b, first) : GetNeighbour(b, p);
  const int colour = field->GetChipKindAt(first.x, first.y);
  return colour != -1 && colour == field->GetChipKindAt(second.x, second.y) ? colour : -1;
}

void CFillGameFieldState::BuildBoard() {
  CFieldContext::Instance().ResetForLevel();
  const KW::THolder<CBaseGameStrategy> goal = field->GetStrategy();
  if (!goal) return;
  const CLevelDescription& level = field->GetLevel();
  const int rows = field->GetRowCount(), cols = field->GetColumnCount();
  // The ice bit belongs to the cell and is set there, so it is stripped here; a value holding
  // nothing else leaves the chip untouched.
  auto decorate = [](const CChipHolder& chip, int flags) {
    if (chip && flags > 0 && (flags & ~CELL_ICE)) chip->SetDecorations(flags & ~CELL_ICE);
  };
  auto put = [&](const KW::TPoint<int>& p, const CChipHolder& chip) {
    if (!chip) return;
    field->GetCellAt(p)->SetChip(chip);
    chip->PlaceAtCell(p.x, p.y);
    decorate(chip, level.GetDecorations(p.x, p.y));
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const KW::TPoint<int> p{r, c};
      // A negative substrate makes a hole: the grid holds a null cell there, which later steps
      // have to test for.
      if (level.GetSubstrate(r, c) < 0) {
        field->SetCellAt(p, KW::THolder<CCell>());
        continue;
      }
      KW::THolder<CCell> cell = CCell::Create(level.GetSubstrate(r, c));
      field->SetCellAt(p, cell);
      // The block and ice pictures take the substrate's place.
      cell->PlaceAt(geometry->CellToPoint(p));
      const int type = level.GetChipType(r, c);
      if (type == CHIP_LETTER) {
        for (const SLevelLetter& letter : level.letters)
          if (letter.row == r && letter.col == c) put(p, goal->NextLetterChip(letter.character));
      } else if (type > 0) {
        put(p, goal->CreateChip(type, false));
      }
      if (level.GetDecorations(r, c) > 0 && (level.GetDecorations(r, c) & CELL_ICE)) cell->SetFlags(CELL_ICE);
    }
  // Each group of three takes one neighbour in either direction, then two steps along the first,
  // then two along the second.
  static constexpr int pairs[9][2] = {{1, 2}, {1, 1}, {2, 2}, {5, 10}, {5, 5}, {10, 10}, {9, 6}, {9, 9}, {6, 6}};
  // Random chips wait until the fixed ones stand, so that lines with those are seen too; chips
  // drawn earlier in this loop count as well.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const KW::TPoint<int> p{r, c};
      if (!field->GetCellAt(p) || level.GetChipType(r, c) != CHIP_RANDOM) continue;
      std::set<int> avoided;
      for (const auto& pair : pairs)
        if (const int colour = AvoidedColour(pair[0], p, pair[1]);
            colour > 0 && goal->chipBag.Contains(colour, CWeightedBag::AVAILABLE))
          avoided.insert(colour);
      // Only colours available in the bag got into the set, so switching them back on after the
      // draw cannot enable one that was off before.
      for (int colour : avoided) goal->chipBag.SetUsed(colour, false);
      int type = goal->chipBag.Draw();
      for (int colour : avoided) goal->chipBag.SetUsed(colour, true);
      // Every colour excluded: the draw goes without the exclusions.
      if (type < 0) type = goal->chipBag.Draw();
      put(p, goal->CreateChip(type, false));
    }
  for (const SSpecialCell& special : level.specialCells)
    if (const KW::THolder<CCell> cell = field->GetCellAt({special.row, special.col})) cell->SetBlock(special.kind);
  goal->UpdateGates();
  goal->stonesAtStart = CFieldContext::Instance().substrateCounts[SUBSTRATE_STONE];
}

// Fire chips sinking and burning at the end of a turn, and melting the ice beside them.
#include "game/field/states/CFireBurnGameFieldState.h"

#include "game/field/board/CGameField.h"

namespace {

// Gives each fire chip one turn in Enter, then waits in Update for the sunk chips to land before
// the fall starts. BurnFrom first tries to sink the chip by burning one below it and otherwise
// burns one above; if there is ice to melt nearby, the chip pays for it with its fire. When no
// turn changes the board, the state goes to idle at once.
bool IsFrozenChip(CGameField&, const CellPoint&, CBaseChip& chip) { return chip.IsIced(); }

bool IsBurnTarget(CGameField& board, const CellPoint& p, CBaseChip& chip) {
  const KW::THolder<CCell> cell = board.GetCellAt(p);
  return chip.IsIced() || (cell && cell->HasIce());
}

} // namespace

int& CFireBurnGameFieldState::UpwardSide() {
  static int side = 0;
  return side;
}

void CFireBurnGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  board.fireBurned = true;
  bool changed = false;
  // From the bottom up, a chip that sinks from row r to r + 1 lands in a row already scanned and
  // gets no second turn.
  for (int r = board.GetRowCount() - 1; r >= 0; --r)
    for (int c = 0; c < board.GetColumnCount(); ++c) {
      const CChipHolder chip = board.GetChipAt(r, c);
      // BurnFrom stands before the || so that it runs even when changed is already true.
      if (chip && (chip->GetDecorations() & DECOR_FIRE)) changed = BurnFrom({r, c}) || changed;
    }
  wait = 300.f;
  // Melted ice can free a line: any change goes on through the fall to the line test.
  if (movedCells.empty() && !changed) board.GoToIdle();
}

bool CFireBurnGameFieldState::BurnFrom(const CellPoint& p) {
  CGameField& board = *field;
  const CChipHolder chip = board.GetChipAt(p);
  const bool even = p.x % 2 == 0;
  bool burned = false;
  CellPointSet melt;
  const int down[2] = {even ? DIR_DOWN_RIGHT : DIR_DOWN_LEFT, even ? DIR_DOWN_LEFT : DIR_DOWN_RIGHT};
  for (int direction : down) {
    const CellPoint target = GetNeighbour(direction, p);
    const CChipHolder below = board.GetChipAt(target);
    if (!below || !below->CanBurn()) continue;
    burned = true;
    board.BurnChipAt(target);
    chip->Fall(p, target, 0);
    board.SwapChips(p, target);
    movedCells.push_back(target);
    board.CollectNeighbours(target, melt, &IsBurnTarget);
    break;
  }
  if (!burned) {
    // A chip that stayed put melts only iced chips around it; one that sank also melts iced cells
    // around its new place.
    board.CollectNeighbours(p, melt, &IsFrozenChip);
    int& side = UpwardSide();
    // With side 0 an even row tries up left first and an odd row up right; the flip below reverses
    // this for the next chip that cannot sink, even if nothing burned here.
    const bool first56 = (side == 0) == even;
    const int up[2] = {first56 ? DIR_UP_LEFT : DIR_UP_RIGHT, first56 ? DIR_UP_RIGHT : DIR_UP_LEFT};
    for (int direction : up) {
      const CellPoint target = GetNeighbour(direction, p);
      const CChipHolder above = board.GetChipAt(target);
      if (!above || !above->CanBurn() || above->IsIced()) continue;
      burned = true;
      board.BurnChipAt(target);
      break;
    }
    side = 1 - side;
  }
  if (melt.empty()) return burned;
  if (chip->GetDecorations() & DECOR_FIRE) chip->PutOutFire();
  for (const CellPoint& q : melt) {
    if (const KW::THolder<CCell> cell = board.GetCellAt(q)) cell->IceToSteam();
    if (const CChipHolder frozen = board.GetChipAt(q); frozen && frozen->IsIced()) frozen->IceToSteam();
  }
  return true;
}

void CFireBurnGameFieldState::Update(const float& dt) {
  // The timer holds the state for 300 ms even when no chip moved.
  if (wait > 0.f) wait -= dt;
  bool landed = true;
  for (const CellPoint& p : movedCells)
    if (const CChipHolder chip = field->GetChipAt(p)) {
      chip->Update(dt);
      if (!chip->IsSettled()) landed = false;
    }
  if (!field->selectionSettled || !landed || wait > 0.f) return;
  movedCells.clear();
  field->GoToFallDownChips();
}

void CFireBurnGameFieldState::Read(KW::CInputStream&) { TakeCurrentBoard().GoToFallDownChips(); }

// Gravity passes on the hexagonal grid: chips slide from the upper neighbours, new chips come in at the top.
#include "game/field/states/CFallDownChipsGameFieldState.h"

#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"

#include <cstdlib>

// Runs the falls as a loop of passes. Enter makes one pass, in which a chip drops at most one row
// or a new one comes in through PullChip, and records the filled cells in movedSet. Update
// animates those chips and, once they have landed and the selection has settled, calls Enter
// again. The loop ends with the pass that moves nothing, which resets passCounter and hands the
// board to the segmental state.
int& CFallDownChipsGameFieldState::SideCoin() {
  static int coin = 0;
  return coin;
}

void CFallDownChipsGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  strategy = board.GetStrategy();
  if (passCounter == 0 && strategy) {
    strategy->PlaceSegmentalChips();
    strategy->UpdateGates();
  }
  movedSet.clear();
  if (strategy) strategy->AllowNegativeChip();
  const int coin = SideCoin();
  const int first = coin == 0 ? DIR_UP_RIGHT : DIR_UP_LEFT;
  const int second = coin == 0 ? DIR_UP_LEFT : DIR_UP_RIGHT;
  const int cols = board.GetColumnCount();
  // Rows go from the bottom up, so a cell emptied by a move into row r can be refilled when the
  // scan reaches row r - 1. From the top down, one chip could drop several rows in a single pass.
  for (int r = board.GetRowCount() - 1; r >= 0; --r)
    for (int i = 0; i < cols; ++i) {
      const CellPoint p{r, coin == 0 ? cols - 1 - i : i};
      const KW::THolder<CCell> cell = board.GetCellAt(p);
      if (!cell || cell->GetBlock() == BLOCK_GATE || cell->GetChip()) continue;
      // Even and odd rows prefer opposite sides: with coin 0 a cell in row 4 looks up right first
      // and one in row 3 up left, so chips zigzag down instead of drifting to one side.
      const int order[2] = {r % 2 == 0 ? first : second, r % 2 == 0 ? second : first};
      bool filled = false;
      for (int direction : order) {
        const CellPoint from = GetNeighbour(direction, p);
        const CChipHolder chip = board.GetChipAt(from);
        if (!chip || !chip->CanMove()) continue;
        if (cell->GetBlock() == BLOCK_POCKET && chip->GetType() != CHIP_MAGIC) continue;
        board.SwapChips(from, p);
        chip->Fall(from, p, passCounter);
        movedSet.insert(p);
        filled = true;
        break;
      }
      if (!filled) PullChip(p);
    }
  SideCoin() = std::rand() % 2;
  if (movedSet.empty()) {
    passCounter = 0;
    board.GoToSegmentalActive();
    return;
  }
  board.RemoveFromSelected(movedSet);
  MeltIceByFire();
  ++passCounter;
}

void CFallDownChipsGameFieldState::MeltIceByFire() {
  const CFieldContext& context = CFieldContext::Instance();
  if (context.burningChips == 0 || context.icedCells == 0) return;
  for (const CellPoint& p : movedSet) {
    const CChipHolder chip = field->GetChipAt(p);
    if (!chip || !(chip->GetDecorations() & DECOR_FIRE)) continue;
    CellPointSet iced;
    field->CollectNeighbours(p, iced, [](CGameField& board, const CellPoint& n, CBaseChip&) {
      const KW::THolder<CCell> cell = board.GetCellAt(n);
      return cell && cell->HasIce();
    });
    if (field->GetCellAt(p)->HasIce()) iced.insert(p);
    if (iced.empty()) continue;
    // The flame is spent only when it finds ice, on a neighbouring cell or on its own.
    chip->PutOutFire();
    for (const CellPoint& q : iced) field->GetCellAt(q)->IceToSteam();
  }
}

bool CFallDownChipsGameFieldState::PullChip(const CellPoint& p) {
  CGameField& board = *field;
  const int r = p.x, c = p.y;
  const bool odd = r % 2 != 0;
  // Odd rows lie half a cell to the right: the upper neighbours of (3, 4) are (2, 4) and (2, 5),
  // those of (2, 4) are (1, 3) and (1, 4).
  const CellPoint a{r - 1, odd ? c : c - 1}, b{r - 1, odd ? c + 1 : c};
  const KW::THolder<CCell> cellA = board.GetCellAt(a), cellB = board.GetCellAt(b);
  auto isGate = [](const KW::THolder<CCell>& cell) { return cell && cell->GetBlock() == BLOCK_GATE; };
  CellPoint start;
  // A chip comes in only through a side that has no cell. If the other side is an empty ordinary
  // cell, the result is false and the hole waits for a later pass to bring a chip down.
  if (!cellA && !cellB)
    start = odd ? a : b;
  else if (!cellA && isGate(cellB))
    start = a;
  else if (isGate(cellA) && !cellB)
    start = b;
  else if (cellA && cellA->GetChip() && !cellB && board.GetCellAt({r, c + 1}))
    start = b;
  else if (!cellA && cellB && cellB->GetChip() && board.GetCellAt({r, c - 1}))
    start = a;
  else
    return false;
  if (!strategy) return false;
  // The first source that yields a chip wins, so ordinary chips come last.
  CChipHolder chip = strategy->NextLetterChip(L' ');
  if (!chip) chip = strategy->NextArtifactChip();
  if (!chip) chip = strategy->NextNegativeChip();
  if (!chip) chip = strategy->NextChip();
  if (!chip) return false;
  chip->PlaceAtCell(start.x, start.y);
  chip->Fall(start, p, passCounter);
  board.GetCellAt(p)->SetChip(chip);
  movedSet.insert(p);
  return true;
}

bool CFallDownChipsGameFieldState::DirtyUnderNegativeChips() {
  bool any = false;
  for (const CellPoint& p : movedSet) {
    const KW::THolder<CCell> cell = field ? field->GetCellAt(p) : KW::THolder<CCell>();
    const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
    if (!chip || chip->GetType() != CHIP_NEGATIVE || cell->GetSubstrate() == SUBSTRATE_STONE) continue;
    cell->BecomeDirty();
    any = true;
  }
  return any;
}

void CFallDownChipsGameFieldState::Update(const float& dt) {
  bool landed = true;
  for (const CellPoint& p : movedSet)
    if (const CChipHolder chip = field->GetChipAt(p)) {
      chip->Update(dt);
      if (!chip->IsSettled()) landed = false;
    }
  if (!landed || !field->selectionSettled) return;
  // Landings are handled before Enter, which clears movedSet and would lose the cells to dirty.
  if (DirtyUnderNegativeChips()) field->UpdateProgress();
  field->PutAmuletsInPockets();
  // The next pass may switch to the segmental state; this state stays alive through the board's reference.
  Enter(*field);
  CFieldContext::Instance().PlaySound("after_fall_down");
}

void CFallDownChipsGameFieldState::Read(KW::CInputStream&) { Enter(TakeCurrentBoard()); }

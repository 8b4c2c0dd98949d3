// Aiming the whirlwind: the ring under the mouse, the growing cursor, the click that turns and the cancel.
#include "game/field/states/CBeforeWhirlWindGameFieldState.h"

#include "game/field/common/CFieldContext.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/states/CWhirlWindGameFieldState.h"

#include <algorithm>

namespace {

// Runs the aiming of the whirlwind. Enter takes ten units of charge and shows the cursor; Update
// keeps the ring under the mouse selected until a select press hands ring and centre to the
// turning state, or a cancel press ends the aiming. The flag chargeTaken records that the ten
// units can still be given back, so PrepareSave and Cancel refund them only once between them.
KW::TPoint<float> MousePoint(const KW::THolder<KW::CMouse>& mouse) {
  return mouse ? KW::TPoint<float>(static_cast<float>(mouse->x), static_cast<float>(mouse->y)) : KW::TPoint<float>();
}

} // namespace

// The count of -1 marks the move as closed; since only a positive count is added, a second call
// changes nothing.
void CloseMoveCombos(CGameField& board) {
  if (board.combosThisMove > 0) board.combosPending += board.combosThisMove;
  board.combosThisMove = -1;
}

bool CBeforeWhirlWindGameFieldState::IsRotatableNeighbour(CGameField& board, const CellPoint& p, CBaseChip& chip) {
  const KW::THolder<CCell> cell = board.GetCellAt(p);
  return cell && cell->GetBlock() == BLOCK_NONE && (chip.CanMove() || chip.IsIced());
}

std::vector<CellPoint> CBeforeWhirlWindGameFieldState::CollectRing(CGameField& board, const CellPoint& at) {
  CellPointSet set;
  // The centre belongs to the ring too, on the chip test alone; the block test applies to the
  // neighbours. The result can be empty.
  if (const CChipHolder chip = board.GetChipAt(at))
    if (chip->CanMove() || chip->IsIced()) set.insert(at);
  board.CollectNeighbours(at, set, &CBeforeWhirlWindGameFieldState::IsRotatableNeighbour);
  return std::vector<CellPoint>(set.begin(), set.end());
}

void CBeforeWhirlWindGameFieldState::ReturnToIdle(CGameField& board, const std::vector<CellPoint>& cells) {
  for (const CellPoint& p : cells)
    if (const CChipHolder chip = board.GetChipAt(p)) chip->PlayIdle();
}

void CBeforeWhirlWindGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  board.inputAllowed = false;
  board.whirlwindCharge -= 10;
  chargeTaken = true;
  board.UpdateWhirlWindMeter();
  if (const KW::CAnimationHandle& prompt = board.GetWhirlwindButton()) {
    prompt->SetVisible(false);
    prompt->SetDrawablesVisible(false);
  }
  if (board.whirlwindCursor) board.whirlwindCursor->Clear();
  board.whirlwindCursor = CFieldContext::Instance().CreateAnimation("screen_game.whirl_start");
  if (board.whirlwindCursor) {
    board.whirlwindCursor->SetPosition(MousePoint(mouse));
    board.whirlwindCursor->Play("all", -1, false);
  }
}

void CBeforeWhirlWindGameFieldState::Update(const float& dt) {
  CGameField& board = *field;
  if (board.whirlwindCursor) board.whirlwindCursor->SetPosition(MousePoint(mouse));
  const CellPoint under = CFieldGeometry::Instance().PointToCell(MousePoint(mouse));
  // An empty ring is collected again each frame, even over the same cell, so a chip that becomes
  // movable under a still mouse is found.
  if (ring.empty() || under != centre) {
    centre = under;
    std::vector<CellPoint> next = CollectRing(board, centre);
    // Only chips missing from the new ring go back to idle; those in both rings keep their
    // selection.
    std::vector<CellPoint> left;
    for (const CellPoint& p : ring)
      if (std::find(next.begin(), next.end(), p) == next.end()) left.push_back(p);
    ReturnToIdle(board, left);
    ring = std::move(next);
    for (const CellPoint& p : ring)
      if (const CChipHolder chip = board.GetChipAt(p))
        if (chip->GetState() == CHIP_IDLE) chip->Select();
  }
  // Uses the speed chosen in the frame before. At 0.001 per ms the cursor grows from 1 to 3 in
  // 2000 ms over a ring, and shrinks at the same rate over none.
  cursorScale = std::clamp(cursorScale + cursorScaleSpeed * dt, 1.f, 3.f);
  cursorScaleSpeed = ring.empty() ? -0.001f : 0.001f;
  if (board.whirlwindCursor) board.whirlwindCursor->SetScale(cursorScale, cursorScale);
  // An empty ring leaves the select press for later: a click over nothing does not use the whirlwind.
  const bool select = !ring.empty() && keyset && keyset->TakeFlag(KW::GAMEKEY_SELECT);
  // Taken even when select is set as well; select then wins.
  const bool cancel = keyset && keyset->TakeFlag(KW::GAMEKEY_CANCEL);
  if (select) {
    // The charge is now spent, so a later refund must find the flag cleared.
    chargeTaken = false;
    board.SetState(CWhirlWindGameFieldState::Create(ring, centre));
  } else if (cancel) {
    Cancel();
  }
}

void CBeforeWhirlWindGameFieldState::PrepareSave() {
  if (!field || !chargeTaken) return;
  field->whirlwindCharge += 10;
  chargeTaken = false;
}

void CBeforeWhirlWindGameFieldState::Cancel() {
  if (!field) return;
  CGameField& board = *field;
  // The charge comes back once, even if a save already gave it back.
  if (chargeTaken) board.whirlwindCharge += 10;
  chargeTaken = false;
  board.UpdateWhirlWindMeter();
  // Needs the ring's cells, so it comes before the ring is cleared.
  ReturnToIdle(board, ring);
  CloseMoveCombos(board);
  ring.clear();
  board.inputAllowed = true;
  if (board.whirlwindCursor) board.whirlwindCursor->Clear();
  board.whirlwindCursor.Reset();
  board.GoToIdle();
}

// Running the flames of a match to the edges of the board.
#include "game/field/states/CFireActiveGameFieldState.h"

#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"

// Starts the flames handed over by the explosion and runs them together until the last one is done
// and the selection has settled; then the explosion goes on. Saving completes the flights at once,
// which lets Read resume directly at the explosion.
void CFireActiveGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  ForEachFire([](CFire& fire) { fire.Start(); });
  for (const auto& entry : fires)
    if (const CChipHolder chip = board.GetChipAt(entry.first)) chip->DropFire();
  CFieldContext::Instance().PlaySound("move_fire");
}

void CFireActiveGameFieldState::Update(const float& dt) {
  bool done = true;
  ForEachFire([&](CFire& fire) {
    fire.Update(dt);
    done = done && fire.IsDone();
  });
  if (!done || !field->selectionSettled) return;
  // Cells are emptied only after the last flame is done, so no flame meets a cell cleared for
  // another.
  ForEachFire([](CFire& fire) { fire.ClearNegativeChips(); });
  field->GoToContinueExplode();
}

void CFireActiveGameFieldState::PrepareSave() {
  ForEachFire([](CFire& fire) { fire.Complete(); });
  ForEachFire([](CFire& fire) { fire.ClearNegativeChips(); });
}

void CFireActiveGameFieldState::Read(KW::CInputStream&) { TakeCurrentBoard().GoToContinueExplode(); }

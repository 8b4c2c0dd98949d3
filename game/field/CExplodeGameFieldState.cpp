// The explosion after a move: it explodes the lines it finds, or without a line chooses how the turn ends.
#include "game/field/CExplodeGameFieldState.h"

#include "game/field/CGameField.h"

void CExplodeGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  ScanLines();
  if (!matchSet.empty()) {
    // Fire chips launch their fires here once fire runs exist; until then the match explodes at once.
    Explode();
    return;
  }
  if (board.segmentalRemoved)
    board.GoToFallDownChips();
  else if (board.fireBurned)
    board.GoToIdle();
  else if (board.SpreadIce())
    board.GoToWaitFreez();
  else
    board.GoToFireBurn();
}

void CExplodeGameFieldState::Read(KW::CInputStream& in) {
  if (!ReadHint(in)) Enter(*field);
}

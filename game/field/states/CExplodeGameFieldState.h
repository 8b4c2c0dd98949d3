// The explosion after a move: the lines explode, or with none the turn ends by its branch (fall, idle, ice, fire).
#pragma once

#include "game/field/states/CContinueExplodeGameFieldState.h"
#include "game/field/states/CFire.h"

class CExplodeGameFieldState : public CContinueExplodeGameFieldState {
public:
  void Enter(CGameField& board) override;
  void Read(KW::CInputStream& in) override;

  // Two flames for every fire chip of the match, along the first axis its line was found on.
  void LaunchFires();
  void BuildFirePath(const CellPoint& start, int direction, CFire& fire);

private:
  CFireMap fires;
};

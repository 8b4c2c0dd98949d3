// The explosion after a move: the lines explode, or with none the turn ends by its branch (fall, idle, ice, fire).
#pragma once

#include "game/field/CContinueExplodeGameFieldState.h"

class CExplodeGameFieldState : public CContinueExplodeGameFieldState {
public:
  void Enter(CGameField& board) override;
  void Read(KW::CInputStream& in) override;
};

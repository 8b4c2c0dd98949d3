// Aiming a whirlwind; until it can be aimed, the board returns to waiting for a move.
#pragma once

#include "game/field/CBaseGameFieldState.h"
#include "game/field/CGameField.h"

class CBeforeWhirlWindGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_BEFORE_WHIRLWIND; }
  void Enter(CGameField& board) override {
    CBaseGameFieldState::Enter(board);
    board.GoToIdle();
  }
  void Update(const float&) override {}
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToIdle(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CBeforeWhirlWindGameFieldState"); }
};

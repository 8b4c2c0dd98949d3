// The end of a turn for fire chips; with no fire chip moving or burning it ends the turn in idle.
#pragma once

#include "game/field/CBaseGameFieldState.h"
#include "game/field/CGameField.h"

class CFireBurnGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_FIRE_BURN; }
  void Enter(CGameField& board) override {
    CBaseGameFieldState::Enter(board);
    board.fireBurned = true;
    board.GoToIdle();
  }
  void Update(const float&) override {}
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToFallDownChips(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CFireBurnGameFieldState"); }
};

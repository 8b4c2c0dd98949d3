// A short pause while fresh ice forms, then the fire chips' turn.
#pragma once

#include "game/field/board/CGameField.h"
#include "game/field/states/CBaseGameFieldState.h"

class CWaitFreezGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_WAIT_FREEZ; }
  void Enter(CGameField& board) override {
    CBaseGameFieldState::Enter(board);
    waitTime = 300.f;
  }
  // Waits out the 300 ms, and longer while the selected chips still move.
  void Update(const float& dt) override {
    if (waitTime > 0.f) waitTime -= dt;
    if (waitTime <= 0.f && field && field->selectionSettled) field->GoToFireBurn();
  }
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToFireBurn(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CWaitFreezGameFieldState"); }

private:
  float waitTime = 300.f;
};

// The level is over: the board fades out, and once no fly object is left the grid is emptied.
#pragma once

#include "game/field/board/CGameField.h"
#include "game/field/fill/CHideGameFiledStrategy01.h"
#include "game/field/states/CBaseGameFieldState.h"

class CHideGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_HIDE; }
  void Enter(CGameField& board) override {
    CBaseGameFieldState::Enter(board);
    strategy = KW::THolder<CBaseFillGameFiledStrategy>(new CHideGameFiledStrategy01(board));
  }
  void Update(const float& dt) override {
    if (!field) return;
    if (strategy) strategy->Update(dt);
    if (!emptied && field->GetFlyObjects().empty()) {
      field->Reset(false);
      emptied = true;
    }
  }
  void Write(KW::COutputStream&) override {}

private:
  KW::THolder<CBaseFillGameFiledStrategy> strategy;
  bool emptied = false;
};

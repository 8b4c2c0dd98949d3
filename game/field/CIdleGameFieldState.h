// The board waits for the player's move; the board's own update turns clicks into selections.
#pragma once

#include "game/field/CBaseGameFieldState.h"
#include "game/field/CGameField.h"

class CIdleGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_IDLE; }
  void Update(const float&) override {}
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToIdle(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CIdleGameFieldState"); }
};

// A whirlwind turns its ring; after the turn the chips fall as after a move.
#pragma once

#include "game/field/CBaseGameFieldState.h"
#include "game/field/CGameField.h"

class CWhirlWindGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_WHIRLWIND; }
  void Update(const float& dt) override {
    rotationLeft -= dt;
    if (rotationLeft <= 0.f && field) field->GoToFallDownChips();
  }
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToFallDownChips(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CWhirlWindGameFieldState"); }

private:
  float rotationLeft = 500.f;
};

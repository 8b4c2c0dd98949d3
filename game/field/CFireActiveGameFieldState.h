// The fires launched by a match run; without fires in flight the board rescans at once.
#pragma once

#include "game/field/CBaseGameFieldState.h"
#include "game/field/CGameField.h"

class CFireActiveGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_FIRE_ACTIVE; }
  void Update(const float&) override {
    if (field && field->selectionSettled) field->GoToContinueExplode();
  }
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToContinueExplode(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CFireActiveGameFieldState"); }
};

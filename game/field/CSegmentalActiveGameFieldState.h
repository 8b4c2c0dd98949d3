// After a move or a fall: once the moved chips have settled, the board goes on to the explosion.
#pragma once

#include "game/field/CBaseGameFieldState.h"
#include "game/field/CGameField.h"

class CSegmentalActiveGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_SEGMENTAL; }
  void Update(const float&) override {
    if (field && field->selectionSettled) field->GoToExplode();
  }
  void Read(KW::CInputStream&) override { Enter(TakeCurrentBoard()); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CSegmentalActiveGameFieldState"); }
};

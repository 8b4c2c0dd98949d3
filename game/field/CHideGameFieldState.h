// The level is over: once no fly object is left the grid is emptied.
#pragma once

#include "game/field/CBaseGameFieldState.h"
#include "game/field/CGameField.h"

class CHideGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_HIDE; }
  void Update(const float&) override {
    if (field && !emptied && field->GetFlyObjects().empty()) {
      field->Reset(false);
      emptied = true;
    }
  }
  void Write(KW::COutputStream&) override {}

private:
  bool emptied = false;
};

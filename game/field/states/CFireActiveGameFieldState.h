// The flames of exploded fire chips travel; when all have reached the edge, the explosion goes on.
#pragma once

#include "game/field/states/CBaseGameFieldState.h"
#include "game/field/states/CFire.h"

class CFireActiveGameFieldState : public CBaseGameFieldState {
public:
  explicit CFireActiveGameFieldState(const CFireMap& fireMap = {}) : fires(fireMap) {}

  int GetId() override { return STATE_FIRE_ACTIVE; }
  void Enter(CGameField& board) override;
  void PrepareSave() override;
  void Read(KW::CInputStream& in) override;
  void Update(const float& dt) override;
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CFireActiveGameFieldState"); }

private:
  template <class F> void ForEachFire(F f) {
    for (auto& entry : fires)
      for (const CFireHolder& fire : entry.second)
        if (fire) f(*fire);
  }

  CFireMap fires;
};

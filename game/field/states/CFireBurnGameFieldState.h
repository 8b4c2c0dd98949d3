// The end of a turn for fire chips: each sinks one row burning the chip below, or burns one above; then a fall.
#pragma once

#include "game/field/common/FieldPoints.h"
#include "game/field/states/CBaseGameFieldState.h"

#include <list>

class CBaseChip;

class CFireBurnGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_FIRE_BURN; }
  void Enter(CGameField& board) override;
  void Read(KW::CInputStream& in) override;
  void Update(const float& dt) override;
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CFireBurnGameFieldState"); }

  // The process-wide side a fire chip that did not sink burns upwards first: 0 or 1.
  static int& UpwardSide();

private:
  // One fire chip's turn; true when it changed the board: it burned a chip or melted ice.
  bool BurnFrom(const CellPoint& p);

  float wait = 0.f;
  std::list<CellPoint> movedCells;
};

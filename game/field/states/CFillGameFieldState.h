// The start of a level: every cell and chip of the level is built, random colours making no line; then idle.
#pragma once

#include "core/object/TPoint.h"
#include "game/field/fill/CBaseFillGameFiledStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"

class CFillGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_FILL; }
  void Enter(CGameField& board) override;
  void Update(const float& dt) override;
  void Read(KW::CInputStream& in) override;
  // The fill animation that runs, until it is done.
  const KW::THolder<CBaseFillGameFiledStrategy>& GetStrategy() const { return strategy; }

  // The colour that would complete a line with the chips reached from the cell by a then b; -1 when none.
  int AvoidedColour(int a, const KW::TPoint<int>& cell, int b);

private:
  void BuildBoard();
  // Every cell's and chip's pictures wait hidden for the fill animation.
  void HideBoard();

  KW::THolder<CBaseFillGameFiledStrategy> strategy;
};

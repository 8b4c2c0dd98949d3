// The glare that lights one "/" diagonal of the board every 200 ms, from the top-left towards the bottom-right.
#pragma once

#include "core/object/TPoint.h"
#include "game/field/board/CBaseGlare.h"

class CRightDownGlare : public CBaseGlare {
public:
  void Init(CGameField& board) override;
  bool IsFinished() override;
  void Update(float dt) override;

  // A frozen chip glares, any other cell glints.
  void GlintCell(const KW::TPoint<int>& cell);

private:
  void GlintDiagonal(KW::TPoint<int> start);

  CGameField* field = nullptr;
  int column = 0;
  int row = 1;
  float stepTimer = 0.f;
};

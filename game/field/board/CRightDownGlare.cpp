// The diagonal glare sweep of the waiting board.
#include "game/field/board/CRightDownGlare.h"

#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"

void CRightDownGlare::Init(CGameField& board) {
  field = &board;
  column = 0;
  row = 1;
  stepTimer = 0.f;
}

bool CRightDownGlare::IsFinished() {
  // An unset board counts as finished. With 8 columns and 7 rows, 8 diagonals start in the top
  // row, then three at the last column in rows 1, 3 and 5; row 7 ends it.
  return !field || (column >= field->GetColumnCount() && row >= field->GetRowCount() - 1);
}

void CRightDownGlare::Update(float dt) {
  if (!field) return;
  // The timer starts at zero, so the first update lights a diagonal at once. Time beyond a step is
  // dropped, and one update lights at most one diagonal.
  if (stepTimer > 0.f) stepTimer -= dt;
  if (stepTimer > 0.f) return;
  stepTimer = 200.f;
  if (column < field->GetColumnCount()) {
    GlintDiagonal({0, column++});
  } else if (row < field->GetRowCount() - 1) {
    GlintDiagonal({row, field->GetColumnCount() - 1});
    row += 2;
  }
}

void CRightDownGlare::GlintDiagonal(KW::TPoint<int> p) {
  for (; field->IsInside(p); p = GetNeighbour(DIR_DOWN_LEFT, p)) GlintCell(p);
}

void CRightDownGlare::GlintCell(const KW::TPoint<int>& p) {
  const KW::THolder<CCell> cell = field->GetCellAt(p);
  if (!cell) return;
  const CChipHolder chip = cell->GetChip();
  if (chip && chip->GetDecorationLevel(DECOR_ICE) == 3)
    CFieldContext::Instance().CreateEffect("ice.freeze_glare", CFieldGeometry::Instance().CellToPoint(p));
  else
    cell->PlayGlint(0.f);
}

// The ring fill whose cells fly out of the board's middle.
#include "game/field/fill/CFillGameFiledStrategy01.h"

#include "game/field/board/CGameField.h"

// Builds the flight of one cell from the midpoint between the grid's first and last cells to its
// own place. The ring number sets the duration, not a delay, so a cell of ring 3 travels for 900
// ms; OnChipArrived then reveals the chip.
CFlyObjectHolder CFillGameFiledStrategy01::MakeRingFly(int ring, const CellPoint& cell) {
  const CFieldGeometry& g = CFieldGeometry::Instance();
  const KW::TPoint<float> a = g.CellToPoint(0, 0);
  const KW::TPoint<float> b = g.CellToPoint(field->GetRowCount() - 1, field->GetColumnCount() - 1);
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(300.f * static_cast<float>(ring));
  fly->SetCellMove(KW::TPoint<float>((a.x + b.x) / 2.f, (a.y + b.y) / 2.f), g.CellToPoint(cell));
  fly->onFinished += KW::CreateDelegate(&CFillGameFiledStrategy01::OnChipArrived);
  return fly;
}

// The thrown fill: one parabola per cell from a lower corner, 100 ms between rows.
#include "game/field/fill/CFillGameFiledStrategy03.h"

#include "game/field/board/CGameField.h"

#include <cstdlib>

// Throws the cells in along parabolas that are all scheduled here, so Update has only the
// remaining time to count down. Rows go from the last to the first, 100 ms apart; each cell starts
// from one of two points at random and takes its chip along on the same fly object. The last cell
// of a row sounds the fill wave.
CFillGameFiledStrategy03::CFillGameFiledStrategy03(CGameField& board) : CBaseFillGameFiledStrategy(board, 0.f) {
  const CFieldGeometry& g = CFieldGeometry::Instance();
  float delay = 0.f;
  for (int r = board.GetRowCount() - 1; r >= 0; --r) {
    CFlyObjectHolder last;
    for (int c = 0; c < board.GetColumnCount(); ++c) {
      const KW::THolder<CCell> cell = board.GetCellAt({r, c});
      if (!cell) continue;
      const KW::TPoint<float> start = std::rand() % 2 == 0 ? KW::TPoint<float>(100.f, 700.f) : KW::TPoint<float>(800.f, 700.f);
      const KW::TPoint<float> end = g.CellToPoint(r, c);
      const KW::TPoint<float> through((end.x + start.x) / 2.f, static_cast<float>(100 - std::rand() % 50));
      CFlyObjectHolder fly = CFlyObject::Create();
      fly->SetDuration(1500.f);
      fly->startDelay = delay;
      fly->SetParabolaMove(start, end, through);
      fly->cell = {r, c};
      cell->SetShown(true);
      cell->AttachToCurve(fly);
      if (const CChipHolder chip = cell->GetChip()) {
        chip->SetShown(true);
        chip->AttachToCurve(fly);
      }
      fly->Update(0.f);
      board.AddFlyObject(fly);
      last = fly;
    }
    if (last) last->onFinished += KW::CreateDelegate(&board, &CGameField::OnFillWaveArrived);
    delay += 100.f;
  }
  // The delay is already one step past the last row: ten rows give 1000 + 1500 = 2500 ms, while
  // their last flights end at 2400 ms.
  remaining = delay + 1500.f;
}

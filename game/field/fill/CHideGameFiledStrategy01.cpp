// The diagonal fade-out of the board.
#include "game/field/fill/CHideGameFiledStrategy01.h"

#include "game/field/board/CGameField.h"

// Fades each cell and its chip out with one fly object, delayed by 100 ms for each step of row
// plus column, so cell {2, 3} starts after 500 ms. Filling visited makes the next expiry of the
// timer, set to 1 ms, mark the strategy done, while the board goes on driving the fades.
void CHideGameFiledStrategy01::Schedule() {
  CGameField& board = *field;
  for (int i = 0; i < board.GetRowCount(); ++i)
    for (int j = 0; j < board.GetColumnCount(); ++j) {
      visited.insert({i, j});
      const KW::THolder<CCell> cell = board.GetCellAt({i, j});
      if (!cell) continue;
      CFlyObjectHolder fly = CFlyObject::Create();
      fly->SetDuration(200.f);
      fly->startDelay = 100.f * static_cast<float>(i + j);
      fly->SetOpacityLine(1.f, 0.f);
      fly->cell = {i, j};
      cell->AttachToCurve(fly);
      if (const CChipHolder chip = cell->GetChip()) chip->AttachToCurve(fly);
      board.AddFlyObject(fly);
    }
  // An empty grid has nothing to wait for.
  if (visited.empty()) done = true;
  timer = 1.f;
}

// The ring outline shared by the ring fills, and the chip reveal that ends each cell's flight.
#include "game/field/fill/CBaseFillGameFiledStrategy.h"

#include "game/field/board/CGameField.h"

#include <algorithm>
#include <vector>

// Schedules the flights that bring a board in: UpdateSchedule counts the timer down, its first
// expiry runs Schedule and the next one marks the strategy done. ScheduleRings grows rings of grid
// positions outwards from the centre cell with NextFillRing and hands the board one fly object per
// cell, which the board then drives. A derived class supplies that flight through MakeRingFly and
// can bring in the chip with RevealChip when it ends.
void NextFillRing(CGameField& board, const CellPoint& cell, CellPointSet& ring, const CellPointSet& visited) {
  for (int direction : kNeighbourOrder) {
    const CellPoint n = GetNeighbour(direction, cell);
    if (board.IsInside(n) && !visited.count(n)) ring.insert(n);
  }
}

void CBaseFillGameFiledStrategy::UpdateSchedule(float dt) {
  if (timer <= 0.f) return;
  timer -= dt;
  if (timer > 0.f) return;
  // A filled visited set is the sign that the schedule has run, so a Schedule override must put
  // something into it or set done itself.
  if (!visited.empty()) {
    done = true;
    return;
  }
  Schedule();
}

void CBaseFillGameFiledStrategy::ScheduleRings() {
  CGameField& board = *field;
  const CellPoint centre = board.GetLevel().GetCentreCell();
  visited.insert(centre);
  if (const KW::THolder<CCell> cell = board.GetCellAt(centre)) {
    cell->SetShown(true);
    const CFlyObjectHolder fade = FadeInChip(board, cell->GetChip(), CentreFadeTime());
    if (fade && CentreSoundsWave()) fade->onFinished += KW::CreateDelegate(&board, &CGameField::OnFillWaveArrived);
  }
  const std::size_t positions = static_cast<std::size_t>(board.GetRowCount()) * board.GetColumnCount();
  int rings = 0;
  while (visited.size() < positions) {
    CellPointSet ring;
    for (const CellPoint& p : visited) NextFillRing(board, p, ring, visited);
    // A centre outside the grid never reaches every position: the rings stop where they stop growing.
    if (ring.empty()) break;
    ++rings;
    std::vector<CellPoint> order(ring.begin(), ring.end());
    // The hash set has no dependable order; sorting by row, then column, fixes the order of the
    // flights and which one is the last to sound the wave.
    std::sort(order.begin(), order.end(), [](const CellPoint& a, const CellPoint& b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    CFlyObjectHolder last;
    for (const CellPoint& p : order) {
      const KW::THolder<CCell> cell = board.GetCellAt(p);
      const CFlyObjectHolder fly = cell ? MakeRingFly(rings, p) : CFlyObjectHolder();
      if (!fly) continue;
      cell->SetShown(true);
      cell->AttachToCurve(fly);
      fly->cell = p;
      fly->Update(0.f);
      board.AddFlyObject(fly);
      last = fly;
    }
    if (last) last->onFinished += KW::CreateDelegate(&board, &CGameField::OnFillWaveArrived);
    visited.insert(ring.begin(), ring.end());
  }
  // Five rings give a wait of 1800 ms until done.
  timer = static_cast<float>(rings + 1) * 300.f;
}

CFlyObjectHolder CBaseFillGameFiledStrategy::FadeInChip(CGameField& board, const CChipHolder& chip, float fadeTime) {
  if (!chip) return CFlyObjectHolder();
  chip->SetShown(true);
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(fadeTime);
  fly->SetOpacityLine(0.f, 1.f);
  fly->AddAnimation(chip->GetAnimation());
  fly->Update(0.f);
  board.AddFlyObject(fly);
  return fly;
}

void CBaseFillGameFiledStrategy::RevealChip(const CellPoint& p, float fadeTime) {
  // Looks the board up at the moment of arrival instead of holding a pointer through the flight,
  // and does nothing when the board or the cell is gone.
  CGameField* board = CGameField::GetCurrent();
  if (!board) return;
  const KW::THolder<CCell> cell = board->GetCellAt(p);
  if (!cell) return;
  cell->PlayGlint(0.f);
  FadeInChip(*board, cell->GetChip(), fadeTime);
}

// Finding segmental pairs on the three axes, moving the halves together and flying the joined pair off.
#include "game/field/states/CSegmentalActiveGameFieldState.h"

#include "game/field/common/CFieldContext.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBetweenSegment.h"

#include <cstdlib>

namespace {

// {type A, type B} of each kind: horizontal, diagonal, universal.
constexpr int kPairTypes[3][2] = {{CHIP_SEGMENT_HOR_1, CHIP_SEGMENT_HOR_2},
                                  {CHIP_SEGMENT_DIAG_2, CHIP_SEGMENT_DIAG_1},
                                  {CHIP_SEGMENT_UNI_1, CHIP_SEGMENT_UNI_2}};
// The animation name is built from a kind prefix and an axis suffix, so kind 1 on the down-left
// axis gives "segmental.d_bd".
constexpr const char* kKindPrefix[3] = {"h_", "d_", "ad_"};
constexpr const char* kAxisSuffix[3] = {"h", "d", "bd"};

// Folds the six directions into three line axes, dropping which way along the line is meant. The
// result indexes kAxisSuffix, kForward and kBackward, so all three must keep the same order.
int AxisOf(int direction) {
  switch (direction) {
  case DIR_UP_LEFT:
  case DIR_DOWN_RIGHT: return 1;
  case DIR_UP_RIGHT:
  case DIR_DOWN_LEFT: return 2;
  default: return 0;
  }
}

// Forward steps lead to a later cell in row-major order: a larger column in the same row, or the
// next row down. StartRecord relies on this to tell when its two walkers have passed each other.
constexpr int kForward[3] = {DIR_RIGHT, DIR_DOWN_RIGHT, DIR_DOWN_LEFT};
constexpr int kBackward[3] = {DIR_LEFT, DIR_UP_LEFT, DIR_UP_RIGHT};

// x is the row and y the column, as in the {r, c} points that FindSegments builds.
bool RowMajorBefore(const CellPoint& a, const CellPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

} // namespace

// A cell already in a record is refused, so a half belongs to one pair at most, even when several
// lines cross it.
bool CSegmentalActiveGameFieldState::IsCandidate(const CellPoint& p) {
  const KW::THolder<CCell> cell = field->GetCellAt(p);
  if (!cell || cell->GetBlock() == BLOCK_GATE || usedCells.count(p)) return false;
  const CChipHolder chip = cell->GetChip();
  return chip && chip->CanMove();
}

// Walks one line from start to the edge of the board and records pairs of opposite halves. Cells
// that are not candidates, and chips of other types, are stepped over and do not break a pair. The
// first half of a record lies before the second along the direction.
void CSegmentalActiveGameFieldState::ScanSegmentLine(const CellPoint& start, int direction, int kind) {
  if (kind < 0 || kind > 2) return;
  const int a = kPairTypes[kind][0], b = kPairTypes[kind][1];
  for (CellPoint p = start; field->IsInside(p); p = GetNeighbour(direction, p)) {
    if (!IsCandidate(p)) continue;
    const int type = field->GetChipAt(p)->GetType();
    if (type != a && type != b) continue;
    const int partner = type == a ? b : a;
    for (CellPoint q = GetNeighbour(direction, p); field->IsInside(q); q = GetNeighbour(direction, q)) {
      if (!IsCandidate(q)) continue;
      const int t = field->GetChipAt(q)->GetType();
      if (t == partner) {
        SegmentRecord record;
        record.first = p;
        record.second = q;
        record.kind = kind;
        record.direction = direction;
        records.push_back(record);
        usedCells.insert(p);
        usedCells.insert(q);
        break;
      }
      // With halves A, A, B on a line, p moves to the second A, which is then paired with B; the
      // first A stays unpaired on this line.
      if (t == type) p = q; // the nearer half of the same type is the one paired
    }
  }
}

// Fills records, kind by kind. Horizontal pairs are sought along rows, diagonal pairs along both
// diagonals, universal pairs along all three axes. Rows come first for the universal kind, so a
// half with partners both in its row and on a diagonal is paired in the row.
void CSegmentalActiveGameFieldState::FindSegments() {
  const int rows = field->GetRowCount();
  const int columns = field->GetColumnCount();
  // Steps left from the last column until the cell is inside the board, as a row may end short of
  // the full column count.
  const auto lastColumn = [this](int r) {
    int c = field->GetColumnCount() - 1;
    while (c > 0 && !field->IsInside({r, c})) --c;
    return c;
  };
  const auto scanRows = [&](int kind) {
    for (int r = 0; r < rows; ++r) ScanSegmentLine({r, 0}, DIR_RIGHT, kind);
  };
  // Down-right lines start in the top row or at the left edge, down-left lines in the top row or
  // at the right edge. The edge loops begin at row 1 because row 0 is covered already.
  const auto scanDiagonals = [&](int kind) {
    for (int c = 0; c < columns; ++c) ScanSegmentLine({0, c}, DIR_DOWN_RIGHT, kind);
    for (int r = 1; r < rows; ++r) ScanSegmentLine({r, 0}, DIR_DOWN_RIGHT, kind);
    for (int c = 0; c < columns; ++c) ScanSegmentLine({0, c}, DIR_DOWN_LEFT, kind);
    for (int r = 1; r < rows; ++r) ScanSegmentLine({r, lastColumn(r)}, DIR_DOWN_LEFT, kind);
  };
  for (int kind = 0; kind < 3; ++kind) {
    // A pair needs both halves, so a kind with either of them absent is not scanned.
    if (CBaseChip::GetTypeCount(kPairTypes[kind][0]) <= 0 || CBaseChip::GetTypeCount(kPairTypes[kind][1]) <= 0)
      continue;
    if (kind != 1) scanRows(kind);
    if (kind != 0) scanDiagonals(kind);
  }
}

// Two walkers go from the halves towards each other, a cell each per round. With halves in columns
// 1 and 6 the paths end in 3 and 4, side by side. Columns 1 and 5 leave both walkers on 3, which
// only one half may take. Neighbouring halves keep one-cell paths and still count as started.
bool CSegmentalActiveGameFieldState::StartRecord(SegmentRecord& record) {
  const KW::THolder<CBetweenSegment> movers[2] = {CBetweenSegment::Create(), CBetweenSegment::Create()};
  movers[0]->path = {record.first};
  movers[1]->path = {record.second};
  const int axis = AxisOf(record.direction);
  const int steps[2] = {kForward[axis], kBackward[axis]};
  CellPoint walkers[2] = {GetNeighbour(steps[0], record.first), GetNeighbour(steps[1], record.second)};
  bool stopped[2] = {false, false};
  while (RowMajorBefore(walkers[0], walkers[1]) && !(stopped[0] && stopped[1]))
    for (int w = 0; w < 2; ++w) {
      if (stopped[w]) continue;
      if (field->GetCellAt(walkers[w])) {
        movers[w]->path.push_back(walkers[w]);
        walkers[w] = GetNeighbour(steps[w], walkers[w]);
      } else {
        // A walker that reaches a hole stays there, while the other goes on until it meets a hole
        // too or the two walkers meet.
        stopped[w] = true;
      }
    }
  if (walkers[0] == walkers[1]) {
    // An odd gap leaves one middle cell, and chance decides which half enters it.
    const int w = std::rand() % 2;
    if (!field->GetCellAt(walkers[w])) {
      // The walkers met on a hole: both halves are blocked there.
      stopped[0] = stopped[1] = true;
    } else if (!stopped[w]) {
      movers[w]->path.push_back(walkers[w]);
    }
  }
  const bool anyStopped = stopped[0] || stopped[1];
  // A hole in the way drops the record only if neither half can leave its cell. If one can, it
  // still travels, though the pair will not meet.
  if (anyStopped && movers[0]->path.size() < 2 && movers[1]->path.size() < 2) return false;
  // Both paths must be complete here, since each mover is also given the other's last cell.
  const CellPoint ends[2] = {movers[0]->path.back(), movers[1]->path.back()};
  const CellPoint starts[2] = {record.first, record.second};
  for (int w = 0; w < 2; ++w) {
    movers[w]->Start(anyStopped, ends[1 - w]);
    if (const CChipHolder chip = field->GetChipAt(starts[w])) chip->RunMoveStrategy(movers[w]);
  }
  record.firstEnd = ends[0];
  record.secondEnd = ends[1];
  return true;
}

// Also run by Read, so a loaded board searches for its pairs afresh. segmentalRemoved is set after
// the blocked records are dropped and so tells whether a pair really started.
void CSegmentalActiveGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  usedCells.clear();
  records.clear();
  FindSegments();
  for (auto it = records.begin(); it != records.end();) it = StartRecord(*it) ? std::next(it) : records.erase(it);
  board.segmentalRemoved = !records.empty();
  if (!records.empty()) CFieldContext::Instance().PlaySound("gravitation_segmental");
}

void CSegmentalActiveGameFieldState::Update(const float& dt) {
  // With no pairs left, the state waits for the selected chips to settle before the explosions.
  if (records.empty()) {
    if (field->selectionSettled) field->GoToExplode();
    return;
  }
  for (auto it = records.begin(); it != records.end();) {
    // The halves stay registered in their starting cells while they travel, so they are looked up
    // there until SwapChips moves them. A missing half counts as settled.
    const CChipHolder halves[2] = {field->GetChipAt(it->first), field->GetChipAt(it->second)};
    bool settled = true;
    for (const CChipHolder& half : halves)
      if (half) {
        half->Update(dt);
        settled = settled && half->IsSettled();
      }
    if (!settled) {
      ++it;
      continue;
    }
    const CellPoint starts[2] = {it->first, it->second};
    const CellPoint ends[2] = {it->firstEnd, it->secondEnd};
    for (int w = 0; w < 2; ++w) {
      // The grid takes over the move only now, before CollectPair looks for the halves in their
      // end cells.
      field->SwapChips(starts[w], ends[w]);
      // A chip the half could not clear away now stands in the half's old cell; it is drawn there too.
      if (starts[w] != ends[w])
        if (const CChipHolder left = field->GetChipAt(starts[w])) left->PlaceAtCell(starts[w].x, starts[w].y);
    }
    const int axis = AxisOf(it->direction);
    // Only halves that end as neighbours on their axis are collected. Ends in columns 1 and 3 with
    // a hole in 2 fail this, and both chips then rest where they stopped.
    const bool met = GetNeighbour(kForward[axis], it->firstEnd) == it->secondEnd ||
                     GetNeighbour(kBackward[axis], it->firstEnd) == it->secondEnd;
    if (met) {
      CollectPair(*it);
    } else {
      for (int w = 0; w < 2; ++w)
        if (halves[w]) halves[w]->PlaceAtCell(ends[w].x, ends[w].y);
    }
    it = records.erase(it);
  }
}

// Empties both end cells, then sends one joined picture flying from the midpoint between them. The
// goal is told only after the cells are empty.
void CSegmentalActiveGameFieldState::CollectPair(const SegmentRecord& record) {
  CFieldContext& context = CFieldContext::Instance();
  for (const CellPoint& end : {record.firstEnd, record.secondEnd}) {
    const KW::THolder<CCell> cell = field->GetCellAt(end);
    if (!cell) continue;
    if (const CChipHolder chip = cell->GetChip()) {
      if (KW::CAnimationHandle picture = chip->GetAnimation()) picture->Clear();
      chip->ReleaseSprite();
    }
    cell->SetChip(CChipHolder());
  }
  // An out-of-range kind falls back to 0, keeping the prefix lookup inside its table.
  const int kind = record.kind >= 0 && record.kind < 3 ? record.kind : 0;
  KW::CAnimationHandle joined = context.CreateAnimation(std::string("segmental.") + kKindPrefix[kind] +
                                                        kAxisSuffix[AxisOf(record.direction)]);
  if (joined) {
    joined->Play("all", 1, false);
    joined->ShowFrame(joined->GetEnd());
  }
  const CFieldGeometry& g = CFieldGeometry::Instance();
  const KW::TPoint<float> middle = (g.CellToPoint(record.firstEnd) + g.CellToPoint(record.secondEnd)) * 0.5f;
  // The same sign drives the sideways speed and the spin, so the picture turns according to the
  // side it flies to.
  const float side = std::rand() % 2 != 0 ? 1.f : -1.f;
  const float vx = side * static_cast<float>(100 + std::rand() % 100) / 2000.f;
  const float vy = -static_cast<float>(500 + std::rand() % 500) / 2000.f;
  const float ay = static_cast<float>(5 + std::rand() % 5) / 10000.f;
  const float turn = side * static_cast<float>(90 + std::rand() % 100) * kPi / 180.f;
  // The time at which the upward speed is used up: vy -0.3 with ay 0.0006 gives 500, well within
  // the flight's 2000.
  const float highest = -vy / ay; // ay is at least 0.0005
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(2000.f);
  fly->SetFreeFall2(middle, {vx, vy}, {0.f, ay});
  fly->SetRotationLine(0.f, turn);
  fly->SetScaleCoin(highest, {1.3f, 1.3f});
  fly->SetOpaqueCoin(highest);
  fly->AddAnimation(joined);
  fly->onFinished += KW::CreateDelegate(field, &CGameField::OnFlyObjectDone);
  fly->Update(0.f);
  fly->startDelay = 200.f;
  field->AddFlyObject(fly);
  if (const KW::THolder<CBaseGameStrategy> goal = field->GetStrategy()) goal->OnSegmentalCollected(record.firstEnd);
  context.PlaySound("hit_after_collect_segmental_item");
  // The 200 matches the flight's startDelay; change the two together.
  context.PlaySound("take_segmental", 1, 200.f);
}

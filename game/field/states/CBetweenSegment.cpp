// The travelling segment's steps from cell to cell.
#include "game/field/states/CBetweenSegment.h"

#include "game/field/common/CFieldContext.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/common/FieldTimings.h"
#include "game/field/common/IFieldBoard.h"

// Carries a segment half along its path, which must be filled before Start is called. The velocity
// is set once from the first two cells, so the path has to be straight.
CBetweenSegment::CBetweenSegment()
    : board(CFieldContext::Instance().board), stepTime(static_cast<float>(GetDividingTiming("SegmentMoveTime"))) {}

KW::THolder<CBetweenSegment> CBetweenSegment::Create() { return KW::THolder<CBetweenSegment>(new CBetweenSegment()); }

void CBetweenSegment::Start(bool stopAtEnd, const KW::TPoint<int>& target) {
  const CFieldGeometry& g = CFieldGeometry::Instance();
  stop = stopAtEnd;
  current = 0;
  if (path.empty()) {
    phase = FINISHED;
    return;
  }
  position = g.CellToPoint(path[0]);
  if (path.size() >= 2) {
    phase = RUNNING;
    velocity = (g.CellToPoint(path[1]) - position) * (1.f / stepTime);
  } else if (!stop) {
    phase = RUNNING;
    velocity = (g.CellToPoint(target) - position) * (1.f / (2.f * stepTime));
  } else {
    phase = FINISHED;
  }
}

void CBetweenSegment::Update(const float& dt) {
  if (phase != RUNNING) return;
  elapsed += dt;
  position = position + velocity * dt;
  // Time beyond the step carries over: with a step of 100, an elapsed 130 leaves 30. One call
  // passes one cell at most.
  if (elapsed <= stepTime) return;
  elapsed -= stepTime;
  ++current;
  if (current >= path.size()) {
    phase = FINISHED;
    return;
  }
  if (board) board->HitChipBySegment(path[current]);
  // Without a stop the half goes on from the last cell at the same velocity for half a step, thus
  // half a cell, and then finishes.
  if (current + 1 == path.size()) {
    if (stop)
      phase = FINISHED;
    else
      stepTime /= 2.f;
  }
}

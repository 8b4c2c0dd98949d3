// The straight move between two cells.
#include "game/field/moves/CMoveChipStrategy.h"

#include "game/field/common/CFieldGeometry.h"

#include <algorithm>

CMoveChipStrategy::CMoveChipStrategy(const KW::TPoint<int>& fromCell, const KW::TPoint<int>& toCell, float time,
                                     float legs)
    : from(CFieldGeometry::Instance().CellToPoint(fromCell)), to(CFieldGeometry::Instance().CellToPoint(toCell)),
      duration(std::max(time, 1.f)) {
  // A duration below 1 ms would make the velocity explode; such a move lands at once.
  velocity = (to - from) * (legs / duration);
  position = from;
  phase = MOVING;
}

CMoveStrategyHolder CMoveChipStrategy::Create(const KW::TPoint<int>& from, const KW::TPoint<int>& to, float duration) {
  return CMoveStrategyHolder(new CMoveChipStrategy(from, to, duration, 1.f));
}

void CMoveChipStrategy::Update(const float& dt) {
  if (phase == FINISHED) return;
  elapsed += dt;
  if (elapsed >= duration) {
    position = to;
    phase = FINISHED;
  } else {
    position = from + velocity * elapsed;
  }
}

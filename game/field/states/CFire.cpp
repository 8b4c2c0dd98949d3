// The flight of a flame along its path, reaching one cell per step.
#include "game/field/states/CFire.h"

#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"

// Moves a flame by elapsed time and tells the board about each cell it reaches. The owner fills
// path before Start, then calls Update until IsDone, or Complete to report the remaining cells at
// once. Both ways clear the sprite at the end, as does the destructor.
KW::THolder<CFire> CFire::Create(const CellPoint& start, CGameField* board) {
  return KW::THolder<CFire>(new CFire(start, board));
}

void CFire::Start() {
  current = 0;
  if (path.empty()) return;
  const CFieldGeometry& g = CFieldGeometry::Instance();
  position = g.CellToPoint(startCell);
  sprite = CFieldContext::Instance().CreateAnimation("fire.fire_move");
  if (sprite) {
    sprite->SetPosition(position);
    sprite->Play("all", 0, false);
  }
  // The path runs in one direction with equal steps, so the speed of the first step serves for the
  // whole flight.
  velocity = (g.CellToPoint(path.front()) - position) * (1.f / stepTime);
  CFieldContext::Instance().CreateEffect("fire.fire_active", position);
}

void CFire::Update(float dt) {
  if (IsDone()) return;
  elapsed += dt;
  position += velocity * dt;
  if (sprite) sprite->SetPosition(position);
  // With 100 ms per call, the second call brings 200: one cell is reached and 30 ms carry over.
  if (elapsed <= stepTime) return;
  elapsed -= stepTime;
  field->FireReachesCell(path[current++]);
  CFieldContext::Instance().CreateEffect("fire.fire_active", position);
  if (IsDone()) Finish();
}

void CFire::Complete() {
  while (!IsDone()) field->FireReachesCell(path[current++]);
  Finish();
}

CFire::~CFire() { Finish(); }

void CFire::Finish() {
  KW::ClearPicture(sprite);
}

void CFire::ClearNegativeChips() {
  for (const CellPoint& p : path) {
    const CChipHolder chip = field->GetChipAt(p);
    if (!chip || chip->GetType() != CHIP_NEGATIVE) continue;
    field->GetCellAt(p)->SetChip(CChipHolder());
    field->AddAnimatingChip(chip);
  }
}

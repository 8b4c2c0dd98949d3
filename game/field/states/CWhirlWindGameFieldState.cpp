// Turning the whirlwind's ring: circles around the centre, splines through it, the grid turn and the cursor fade.
#include "game/field/states/CWhirlWindGameFieldState.h"

#include "core/curves/DoSplineCalcStrategy.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/states/CBeforeWhirlWindGameFieldState.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the chip flights, the state's own countdown and the cursor fade, so the chips land as
// the countdown ends.
constexpr float kTurnTime = 500.f;
// Through the centre a chip swings out by the neighbour a third of a turn on from where it comes.
constexpr int kSwingDirections[6] = {DIR_LEFT, DIR_DOWN_LEFT, DIR_DOWN_RIGHT, DIR_RIGHT, DIR_UP_RIGHT, DIR_UP_LEFT};
constexpr float kTwoPi = 2.f * kPi;

// The angle of p on a circle of radius r around c; asin's argument is kept in range, since truncated cell points
// lie at slightly different distances from the centre.
float AngleAround(const KW::TPoint<float>& c, const KW::TPoint<float>& p, float r) {
  // asin covers only the right half of the circle, so points left of the centre are mirrored with
  // kPi - a. The result runs from -90 to 270 degrees; r must be above 0.
  float a = std::asin(std::clamp((p.y - c.y) / r, -1.f, 1.f));
  if (c.x > p.x) a = kPi - a;
  return a;
}

} // namespace

// The duration is read here and now, so SetDuration has to be called on fly first.
void MakeWhirlSpline(CFlyObject& fly, const std::vector<KW::TPoint<float>>& points) {
  auto* spline = new KW::DoSplineCalcStrategy();
  spline->SetPoints(points);
  spline->SetDuration(fly.GetDuration());
  fly.SetPositionStrategy(KW::ICurve::PointStrategy(spline));
}

CFieldStateHolder CWhirlWindGameFieldState::Create(const std::vector<CellPoint>& ring, const CellPoint& centre) {
  return CFieldStateHolder(new CWhirlWindGameFieldState(ring, centre));
}

// Looks up the chip in its old cell, so it has to run before Enter turns the grid. The last ring
// cell leads back to the first.
void CWhirlWindGameFieldState::Fly(CGameField& board, std::size_t m, const KW::TPoint<float>& c) {
  const CFieldGeometry& g = CFieldGeometry::Instance();
  const CellPoint from = ring[m], to = ring[(m + 1) % ring.size()];
  const KW::TPoint<float> p0 = g.CellToPoint(from), p1 = g.CellToPoint(to);
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(kTurnTime);
  if (from != centre && to != centre) {
    const float dx = p0.x - c.x, dy = p0.y - c.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > 0.f) {
      const float a0 = AngleAround(c, p0, r);
      float a1 = AngleAround(c, p1, r);
      // Adds a full turn, or two when the angle is negative, so the end lies beyond the start.
      // From 0 to 60 degrees becomes 0 to 420; from 240 to -60 becomes 240 to 660, the same sweep
      // of 420.
      a1 += a1 >= 0.f ? kTwoPi : 2.f * kTwoPi;
      fly->SetCircleMove(c, r, a0, a1);
    } else {
      fly->SetLineMove(p0, p1);
    }
  } else {
    // The centre is one end of this step, so the chip takes a curve through a neighbour of its
    // starting cell. If the outer cell does not touch the centre, the flight is a straight line.
    const CellPoint outer = from == centre ? to : from;
    int j = -1;
    for (int i = 0; i < 6 && j < 0; ++i)
      if (GetNeighbour(kNeighbourOrder[i], centre) == outer) j = i;
    if (j >= 0)
      MakeWhirlSpline(*fly, {p0, g.CellToPoint(GetNeighbour(kSwingDirections[j], from)), p1});
    else
      fly->SetLineMove(p0, p1);
  }
  if (const CChipHolder chip = board.GetChipAt(from)) chip->AttachToCurve(fly);
  board.AddFlyObject(fly);
}

void CWhirlWindGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  if (board.whirlwindCharge < 0) {
    board.whirlwindCharge = 0;
    board.UpdateWhirlWindMeter();
  }
  const KW::TPoint<float> c = CFieldGeometry::Instance().CellToPoint(centre);
  // A chip frozen solid is cracked free and stays where it is.
  ring.erase(std::remove_if(ring.begin(), ring.end(),
                            [&board](const CellPoint& p) {
                              const CChipHolder chip = board.GetChipAt(p);
                              // An empty cell stays in the ring and its gap moves round like a
                              // chip. Once a solid chip is taken out, the one before it flies on
                              // to the next remaining place.
                              if (!chip || chip->GetDecorationLevel(DECOR_ICE) != 3) return false;
                              chip->ResetToIdle();
                              chip->Defreeze();
                              return true;
                            }),
             ring.end());
  const std::size_t n = ring.size();
  for (std::size_t m = 0; m < n; ++m) {
    if (const CChipHolder chip = board.GetChipAt(ring[m])) {
      chip->ResetToIdle();
      if (chip->IsIced()) chip->Defreeze();
    }
    // A single remaining cell has no other place to fly to.
    if (n >= 2) Fly(board, m, c);
  }
  // Swapping from the back moves each chip one place on and the last to the front: A, B, C becomes
  // A, C, B and then C, A, B. This matches the targets used by Fly.
  for (std::size_t i = n; i-- > 1;) board.SwapChips(ring[i], ring[i - 1]);
  CloseMoveCombos(board);
  remaining = kTurnTime;
  if (board.whirlwindCursor) board.whirlwindCursor->SetSpeed(2.f);
  CFieldContext::Instance().PlaySound("active_whirl_wind");
}

void CWhirlWindGameFieldState::Update(const float& dt) {
  // Once the countdown has run out, later calls do nothing, so the landing below is handled once.
  if (remaining <= 0.f) return;
  remaining -= dt;
  if (remaining > 0.f) return;
  CGameField& board = *field;
  for (const CellPoint& p : ring) {
    const CChipHolder chip = board.GetChipAt(p);
    if (!chip) continue;
    // The grid was turned in Enter, so each chip is fixed at the cell that already holds it.
    chip->PlaceAtCell(p.x, p.y);
    const KW::THolder<CCell> cell = board.GetCellAt(p);
    // A negative chip dirties the cell it lands on, unless the substrate is stone.
    if (chip->GetType() == CHIP_NEGATIVE && cell && cell->GetSubstrate() != SUBSTRATE_STONE) {
      board.UpdateProgress();
      cell->BecomeDirty();
    }
  }
  ring.clear();
  board.inputAllowed = true;
  // The fly object takes over the cursor picture and the board lets go of it. The fade goes on
  // while the chips are already falling.
  if (board.whirlwindCursor) {
    CFlyObjectHolder fade = CFlyObject::Create();
    fade->SetDuration(kTurnTime);
    fade->SetOpacityLine(1.f, 0.f);
    fade->AddAnimation(board.whirlwindCursor);
    fade->onFinished += KW::CreateDelegate(&board, &CGameField::OnFlyObjectDone);
    board.AddFlyObject(fade);
    board.whirlwindCursor.Reset();
  }
  board.GoToFallDownChips();
}

// The fly object's delayed start, its two finish events and its shape builders.
#include "game/field/moves/CFlyObject.h"

#include "core/curves/DoCircleCalcStrategy.h"
#include "core/curves/DoLineCalcStrategy.h"
#include "core/curves/DoParabolaCalcStrategy.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/IFieldBoard.h"
#include "game/field/moves/CHintMove.h"
#include "game/field/moves/CHintRotate.h"
#include "game/field/moves/COpaqueCoin.h"
#include "game/field/moves/CScaleCoin.h"
#include "game/field/moves/DoCellMoveStrategy.h"
#include "game/field/moves/TFreeFall.h"
#include "game/field/moves/TFreeFall2.h"

namespace {

// Wraps a curve with a delayed start and a set of builders, each of which makes a strategy and
// installs it for position, opacity, rotation or scale. Most builders copy the current duration
// into the strategy, so SetDuration has to come before them. FadeOut shows the full sequence:
// duration, opacity, picture, clean-up on finish, then the board. When the flight ends,
// FireFinished runs the curve's own listeners and then onFinished, which is where the clean-up
// hangs.
template <class T> KW::THolder<KW::DoBaseStrategy<T, float>> Line(float duration, const T& from, const T& to) {
  auto* line = new KW::DoLineCalcStrategy<T>();
  line->SetDuration(duration);
  // The points go in with the target first, the reverse of this function's own parameters.
  line->SetPoints(to, from);
  return KW::THolder<KW::DoBaseStrategy<T, float>>(line);
}

void ClearFlight(CFlyObjectHolder fly) { fly->RemoveAnimations(true); }

} // namespace

CFlyObject::CFlyObject() { SetRunning(true); }

CFlyObjectHolder CFlyObject::Create() { return CFlyObjectHolder(new CFlyObject()); }

void CFlyObject::FadeOut(const KW::CAnimationHandle& picture, float duration) {
  if (!picture) return;
  CFlyObjectHolder fly = Create();
  // Must precede SetOpacityLine, which takes the duration as it stands at that moment.
  fly->SetDuration(duration);
  fly->SetOpacityLine(1.f, 0.f);
  fly->AddAnimation(picture);
  fly->ClearAnimationsWhenFinished();
  if (IFieldBoard* board = CFieldContext::Instance().board)
    board->AddFlyObject(fly);
  else
    fly->RemoveAnimations(true);
}

// A step of 0 keeps the starting values applied during the wait. The frame that uses up the delay
// does not pass on its remainder: with a delay of 50 and frames of 30, two frames wait and the
// third advances by its full 30. Returns true while waiting.
bool CFlyObject::Update(const float& dt) {
  if (startDelay > 0.f) {
    CCurve::Update(0.f);
    startDelay -= dt;
    return true;
  }
  return CCurve::Update(dt);
}

void CFlyObject::FireFinished() {
  // Holds a reference for the whole call, so a listener that drops the last other one can't
  // destroy the object before onFinished has run.
  const CFlyObjectHolder self(this);
  CCurve::FireFinished();
  KW::FireEvent(onFinished, self);
}

void CFlyObject::SetLineMove(const KW::TPoint<float>& from, const KW::TPoint<float>& to) {
  SetPositionStrategy(Line(duration, from, to));
}

void CFlyObject::SetCircleMove(const KW::TPoint<float>& centre, float radius, float startAngle, float endAngle) {
  auto* circle = new KW::DoCircleCalcStrategy();
  circle->SetDuration(duration);
  circle->SetCentre(centre);
  circle->SetRadius(radius);
  circle->SetAngles(startAngle, endAngle);
  SetPositionStrategy(PointStrategy(circle));
}

void CFlyObject::SetParabolaMove(const KW::TPoint<float>& start, const KW::TPoint<float>& end,
                                 const KW::TPoint<float>& through) {
  auto* parabola = new KW::DoParabolaCalcStrategy();
  parabola->SetDuration(duration);
  parabola->SetPoints(start, end, through);
  SetPositionStrategy(PointStrategy(parabola));
}

void CFlyObject::SetCellMove(const KW::TPoint<float>& start, const KW::TPoint<float>& target) {
  SetPositionStrategy(PointStrategy(new DoCellMoveStrategy(duration, start, target)));
}

void CFlyObject::SetFreeFall(const KW::TPoint<float>& start, const KW::TPoint<float>& end,
                             const KW::TPoint<float>& acceleration) {
  SetPositionStrategy(PointStrategy(new TFreeFall<KW::TPoint<float>>(duration, start, end, acceleration)));
}

// Takes no duration, so unlike most of the other shapes it doesn't matter whether SetDuration came
// first; the same goes for the two coin builders.
void CFlyObject::SetFreeFall2(const KW::TPoint<float>& start, const KW::TPoint<float>& velocity,
                              const KW::TPoint<float>& acceleration) {
  SetPositionStrategy(PointStrategy(new TFreeFall2<KW::TPoint<float>>(start, velocity, acceleration)));
}

void CFlyObject::SetHintMove(const KW::TPoint<float>& base, float amplitude) {
  SetPositionStrategy(PointStrategy(new CHintMove(duration, amplitude, base)));
}

void CFlyObject::SetOpacityLine(float from, float to) { SetOpacityStrategy(Line(duration, from, to)); }

void CFlyObject::SetOpaqueCoin(float t0) { SetOpacityStrategy(ValueStrategy(new COpaqueCoin(t0))); }

void CFlyObject::SetRotationLine(float from, float to) { SetRotationStrategy(Line(duration, from, to)); }

void CFlyObject::SetHintRotate(float amplitude, float baseAngle) {
  SetRotationStrategy(ValueStrategy(new CHintRotate(duration, amplitude, baseAngle)));
}

void CFlyObject::SetScaleLine(float from, float to) {
  // Both axes get the same value, so the picture keeps its proportions.
  SetScaleStrategy(Line(duration, KW::TPoint<float>(from, from), KW::TPoint<float>(to, to)));
}

void CFlyObject::SetScaleCoin(float t0, const KW::TPoint<float>& peak) {
  SetScaleStrategy(PointStrategy(new CScaleCoin(t0, peak)));
}

void CFlyObject::ClearAnimationsWhenFinished() { onFinished += KW::CreateDelegate(&ClearFlight); }

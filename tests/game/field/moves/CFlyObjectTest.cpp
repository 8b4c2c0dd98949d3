// Fly objects: the start delay, both finish events, and the values of the board's curve shapes.
#include "game/field/moves/CFlyObject.h"

#include "core/animation/CAnimationObject.h"
#include "core/drawables/IScene.h"
#include "game/field/moves/CHintMove.h"
#include "game/field/moves/COpaqueCoin.h"
#include "game/field/moves/CScaleCoin.h"
#include "game/field/moves/DoCellMoveStrategy.h"
#include "game/field/moves/TFreeFall.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using P = KW::TPoint<float>;

// Counts the two finish events apart, since a fly object has the one it shares with curves and one
// of its own that passes the fly object.
struct Finishes {
  int curve = 0, fly = 0;
  void OnCurve(KW::THolder<KW::ICurve>) { ++curve; }
  void OnFly(CFlyObjectHolder) { ++fly; }
};

TEST(CFlyObject, WaitsItsDelayShowingTheStartThenFiresBothFinishes) {
  CFlyObjectHolder fly = CFlyObject::Create();
  EXPECT_TRUE(fly->IsRunning());
  EXPECT_EQ(fly->cell, (KW::TPoint<int>{-1, -1}));
  fly->SetDuration(200);
  fly->SetLineMove({10, 20}, {110, 20});
  KW::CAnimationHandle a = KW::CAnimationObject::Create();
  // The animation starts away from the path, so finding it at 10, 20 during the delay proves that
  // the start point is written to it.
  a->SetPosition(50, 50);
  fly->AddAnimation(a);
  fly->startDelay = 100;
  Finishes f;
  fly->GetOnFinish() += KW::CreateDelegate(&f, &Finishes::OnCurve);
  fly->onFinished += KW::CreateDelegate(&f, &Finishes::OnFly);
  // Three frames of 40 ms pass the delay of 100 by 20 ms, yet the third still shows the start. The
  // excess is not carried over: the fourth frame moves the curve by its own 40 ms of 200, giving
  // 10 + 100 * 0.2 = 30.
  for (int i = 0; i < 3; ++i) {
    fly->Update(40);
    EXPECT_EQ(a->GetPosition(), (P{10, 20})) << "frame " << i;
  }
  fly->Update(40); // the delay has run out: the curve moves
  EXPECT_EQ(a->GetPosition(), (P{30, 20}));
  for (int i = 0; i < 4; ++i) fly->Update(40);
  EXPECT_EQ(a->GetPosition(), (P{110, 20}));
  // The position is already at its end, but finishing takes one more update, so the last position
  // is shown for a frame before the events fire.
  EXPECT_EQ(f.fly, 0);
  fly->Update(40); // the frame after the time reached the duration
  EXPECT_FALSE(fly->IsRunning());
  EXPECT_EQ(f.curve, 1);
  EXPECT_EQ(f.fly, 1);
}

TEST(CFlyObject, ClearsItsAnimationsWhenAskedAndShapesKeepTheirDuration) {
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(100);
  // The line takes the duration in force at this call, so it has to come after the first
  // SetDuration and before the second. At 50 ms the opacity is then 0.5; with the shorter duration
  // it would already be 0.
  fly->SetOpacityLine(1, 0);
  fly->SetDuration(50); // stops earlier; the fade keeps its 100 ms slope
  KW::CAnimationHandle a = KW::CAnimationObject::Create();
  fly->AddAnimation(a);
  fly->ClearAnimationsWhenFinished();
  fly->Update(50);
  EXPECT_FLOAT_EQ(a->GetOpacity(), 0.5f);
  // This update finishes the object, and finishing is what empties the list.
  fly->Update(10);
  EXPECT_EQ(fly->GetAnimationCount(), 0);
}

TEST(CurveShapes, ValuesAtTheirKeyTimes) {
  struct Case {
    const char* what;
    // The cell move starts a quarter of the way along and overshoots by a quarter before settling.
    // The free fall adds to its straight line -0.001 * 500 * 500 / 2 = -125 at mid time. Shapes of
    // no duration give their resting value instead of dividing by zero.
    KW::THolder<KW::DoBaseStrategy<P, float>> shape;
    float t;
    P expected;
  } cases[] = {
      {"cell move start", KW::THolder<KW::DoBaseStrategy<P, float>>(new DoCellMoveStrategy(1000, {0, 0}, {100, 0})), 0,
       {25, 0}},
      {"cell move overshoot", KW::THolder<KW::DoBaseStrategy<P, float>>(new DoCellMoveStrategy(1000, {0, 0}, {100, 0})),
       800, {125, 0}},
      {"cell move end", KW::THolder<KW::DoBaseStrategy<P, float>>(new DoCellMoveStrategy(1000, {0, 0}, {100, 0})), 1000,
       {100, 0}},
      {"cell move of no time", KW::THolder<KW::DoBaseStrategy<P, float>>(new DoCellMoveStrategy(0, {0, 0}, {100, 0})), 0,
       {100, 0}},
      {"free fall middle",
       KW::THolder<KW::DoBaseStrategy<P, float>>(new TFreeFall<P>(1000, {0, 0}, {100, 0}, {0, 0.001f})), 500,
       {50, -125}},
      {"free fall end", KW::THolder<KW::DoBaseStrategy<P, float>>(new TFreeFall<P>(1000, {0, 0}, {100, 0}, {0, 0.001f})),
       1000, {100, 0}},
      {"free fall of no time",
       KW::THolder<KW::DoBaseStrategy<P, float>>(new TFreeFall<P>(0, {0, 0}, {100, 0}, {0, 0.001f})), 0, {100, 0}},
      {"scale coin peak", KW::THolder<KW::DoBaseStrategy<P, float>>(new CScaleCoin(500, {1.3f, 1.3f})), 500, {1.3f, 1.3f}},
      {"scale coin start", KW::THolder<KW::DoBaseStrategy<P, float>>(new CScaleCoin(500, {1.3f, 1.3f})), 0, {1, 1}},
      {"scale coin end", KW::THolder<KW::DoBaseStrategy<P, float>>(new CScaleCoin(500, {1.3f, 1.3f})), 1000, {1, 1}},
      {"scale coin of no time", KW::THolder<KW::DoBaseStrategy<P, float>>(new CScaleCoin(0, {1.3f, 1.3f})), 0, {1, 1}},
      {"hint move rests at its ends", KW::THolder<KW::DoBaseStrategy<P, float>>(new CHintMove(2000, 3, {40, 60})), 2000,
       {40, 60}},
      {"hint move of no time", KW::THolder<KW::DoBaseStrategy<P, float>>(new CHintMove(0, 3, {40, 60})), 0, {40, 60}},
  };
  for (Case& c : cases) {
    P v;
    c.shape->Calc(v, c.t);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(v.y, c.expected.y, 1e-3) << c.what;
  }
  COpaqueCoin coin(300);
  struct Fade {
    // With 300 the coin stays opaque for twice that time, 600 ms, then fades over 200 ms: at 700
    // it is half gone, and after 800 it stays at 0.
    float t, opacity;
  } fades[] = {{0, 1}, {599, 1}, {600, 1}, {700, 0.5f}, {800, 0}, {2000, 0}};
  for (const Fade& f : fades) {
    // Starts outside the range of an opacity, so a Calc that wrote nothing would be noticed.
    float v = -1;
    coin.Calc(v, f.t);
    EXPECT_NEAR(v, f.opacity, 1e-5) << f.t;
  }
}

} // namespace

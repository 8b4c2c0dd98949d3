// Tests of curves: their clock and finish, pixel snapping, and the parabola, circle, spline and line paths.
#include "tests/support/AnimationTestData.h"

#include "core/curves/CCurve.h"
#include "core/curves/DoCircleCalcStrategy.h"
#include "core/curves/DoLineCalcStrategy.h"
#include "core/curves/DoParabolaCalcStrategy.h"
#include "core/curves/DoSplineCalcStrategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace test;

namespace {

struct FinishCount {
  int count = 0;
  void OnFinish(THolder<ICurve>) { ++count; }
};

// Writes a fixed point, whatever the time.
class FixedPoint : public DoBaseStrategy<TPoint<float>, float> {
public:
  explicit FixedPoint(TPoint<float> p) : point(p) {}
  void Calc(TPoint<float>& value, const float&) override { value = point; }
  TPoint<float> point;
};

template <class T> THolder<T> Make() { return THolder<T>(new T()); }

CAnimationHandle PlayingAnimation() {
  auto data = MakeData();
  data->AddPart("all", 0, 10000, 1);
  CAnimationHandle a = data->CreateAnimation();
  a->Play("all", 1, false);
  return a;
}

} // namespace

TEST(CCurve, TimelineAndFinish) {
  const struct {
    float duration;
    std::vector<float> times; // after each Update
    int finishAfter;          // the Update that fires OnFinish
  } cases[] = {{500.f, {200, 400, 500, 500, 500}, 4}, {0.f, {0, 0}, 1}};
  for (const auto& c : cases) {
    const THolder<ICurve> curve = CreateCurve();
    FinishCount finish;
    curve->GetOnFinish() += CreateDelegate(&finish, &FinishCount::OnFinish);
    auto line = Make<DoLineCalcStrategy<float>>();
    line->SetDuration(c.duration);
    line->SetPoints(0.f, 1.f);
    curve->SetOpacityStrategy(ICurve::ValueStrategy(line.Get()));
    const CAnimationHandle a = PlayingAnimation();
    curve->AddAnimation(a);
    curve->SetDuration(c.duration);
    curve->SetRunning(true);
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      EXPECT_TRUE(curve->Update(200.f));
      EXPECT_EQ(curve->GetTime(), c.times[i]) << c.duration << " update " << i + 1;
      EXPECT_EQ(finish.count, static_cast<int>(i) + 1 >= c.finishAfter ? 1 : 0) << c.duration << " update " << i + 1;
      EXPECT_EQ(curve->IsRunning(), static_cast<int>(i) + 1 < c.finishAfter);
    }
    // A zero duration finishes without applying anything; otherwise the last update applied the end value.
    EXPECT_FLOAT_EQ(a->GetOpacity(), c.duration > 0.f ? 0.f : 1.f) << c.duration;
    curve->RemoveAnimations(false);
  }
}

TEST(CCurve, WithoutAnimationsOnlyTheTimeRuns) {
  const THolder<ICurve> curve = CreateCurve();
  curve->SetPositionStrategy(ICurve::PointStrategy(new FixedPoint({5, 5})));
  curve->SetDuration(100.f);
  curve->SetRunning(true);
  curve->Update(50.f);
  EXPECT_EQ(curve->GetTime(), 50.f);
  EXPECT_EQ(dynamic_cast<CCurve*>(curve.Get())->GetValues().x, 0.f);
  curve->SetRunning(false);
  curve->Update(50.f);
  EXPECT_EQ(curve->GetTime(), 50.f);
}

TEST(CCurve, PositionsSnapToWholePixels) {
  const struct {
    TPoint<float> in, out;
  } cases[] = {{{10.5f, -1.7f}, {11.f, -1.f}}, {{10.49f, -0.4f}, {10.f, 0.f}}, {{-2.5f, 399.5f}, {-2.f, 400.f}}};
  for (const auto& c : cases) {
    const THolder<ICurve> curve = CreateCurve();
    const CAnimationHandle a = PlayingAnimation();
    curve->AddAnimation(a);
    curve->SetPositionStrategy(ICurve::PointStrategy(new FixedPoint(c.in)));
    curve->SetDuration(100.f);
    curve->SetRunning(true);
    curve->Update(10.f);
    EXPECT_EQ(a->GetPosition(), c.out) << c.in.x << ", " << c.in.y;
  }
}

TEST(CCurve, FinishHandlerMayDropTheCurve) {
  struct Dropper {
    THolder<ICurve> curve;
    void OnFinish(THolder<ICurve>) { curve.Reset(); }
  } dropper;
  dropper.curve = CreateCurve();
  dropper.curve->GetOnFinish() += CreateDelegate(&dropper, &Dropper::OnFinish);
  dropper.curve->SetRunning(true);
  ICurve* raw = dropper.curve.Get();
  raw->Update(16.f); // duration 0: finishes at once, and the handler drops the last holder
  EXPECT_FALSE(dropper.curve);
}

TEST(PathStrategies, ExamplesThroughACurveSnapToPixels) {
  auto parabola = Make<DoParabolaCalcStrategy>();
  parabola->SetDuration(1000.f);
  parabola->SetPoints({0, 0}, {100, 0}, {50, -50});
  TPoint<float> top;
  parabola->Calc(top, 500.f);
  EXPECT_NEAR(top.x, 50.f, 1e-4);
  EXPECT_NEAR(top.y, -50.f, 1e-4); // through a curve the snapping makes it -49: (-50 + 0.5) truncated toward zero
  auto circle = Make<DoCircleCalcStrategy>();
  circle->SetCentre({400, 300});
  circle->SetRadius(100);
  circle->SetAngles(0, std::numbers::pi_v<float>);
  circle->SetDuration(1000.f);
  auto spline = Make<DoSplineCalcStrategy>();
  spline->SetPoints({{0, 0}, {100, 0}, {100, 100}});
  spline->SetDuration(1000.f);
  EXPECT_EQ(spline->GetSegmentTime(), 500.f);

  struct Step {
    float t, x, y;
  };
  const struct {
    const char* name;
    ICurve::PointStrategy strategy;
    std::vector<Step> steps; // in time order; positions after the (v + 0.5) snapping
  } cases[] = {
      {"parabola", ICurve::PointStrategy(parabola.Get()), {{250, 25, -37}, {1000, 100, 0}}},
      {"circle", ICurve::PointStrategy(circle.Get()), {{1, 500, 300}, {500, 400, 400}, {1000, 300, 300}}},
      // The spline passes through its points at the segment starts; 750 is segment 1 at u = 0.5.
      {"spline", ICurve::PointStrategy(spline.Get()),
       {{250, 50, -5}, {500, 100, 0}, {750, 106, 50}, {1000, 100, 100}}},
  };
  for (const auto& c : cases) {
    const THolder<ICurve> curve = CreateCurve();
    const CAnimationHandle a = PlayingAnimation();
    curve->AddAnimation(a);
    curve->SetPositionStrategy(c.strategy);
    curve->SetDuration(1000.f);
    curve->SetRunning(true);
    float now = 0.f;
    for (const Step& s : c.steps) {
      curve->Update(s.t - now);
      now = s.t;
      EXPECT_EQ(a->GetPosition(), (TPoint<float>(s.x, s.y))) << c.name << " at " << s.t;
    }
  }
}

TEST(PathStrategies, ParabolaWithSharedXGoesStraight) {
  const struct {
    TPoint<float> start, end, through;
  } cases[] = {{{10, 0}, {10, 100}, {20, 50}}, {{0, 0}, {100, 50}, {0, 30}}, {{0, 0}, {100, 50}, {100, 0}}};
  for (const auto& c : cases) {
    DoParabolaCalcStrategy p;
    p.SetDuration(0.f); // a zero duration is over at once
    p.SetPoints(c.start, c.end, c.through);
    EXPECT_TRUE(p.IsStraight());
    TPoint<float> v;
    p.Calc(v, 0.f);
    EXPECT_EQ(v, c.end);
    p.SetDuration(100.f);
    p.Calc(v, 50.f);
    EXPECT_FLOAT_EQ(v.x, (c.start.x + c.end.x) / 2);
    EXPECT_FLOAT_EQ(v.y, (c.start.y + c.end.y) / 2);
  }
}

TEST(PathStrategies, DegenerateSplinesStayFinite) {
  TPoint<float> v(7, 7);
  DoSplineCalcStrategy none;
  none.SetDuration(100.f);
  none.Calc(v, 50.f);
  EXPECT_EQ(v, (TPoint<float>(0, 0))); // its current point

  DoSplineCalcStrategy one;
  one.AddPoint({5, 6});
  one.SetDuration(1000.f);
  one.Calc(v, 500.f);
  EXPECT_EQ(v, (TPoint<float>(5, 6)));

  DoSplineCalcStrategy instant;
  instant.SetPoints({{0, 0}, {10, 10}});
  instant.SetDuration(0.f);
  instant.Calc(v, 0.f);
  EXPECT_EQ(v, (TPoint<float>(0, 0)));
  instant.Calc(v, 16.f);
  EXPECT_EQ(v, (TPoint<float>(10, 10)));
}

TEST(PathStrategies, LineOverTimeAndZeroDuration) {
  DoLineCalcStrategy<TPoint<float>> line;
  line.SetDuration(200.f);
  line.SetPoints({100, 50}, {0, 0});
  TPoint<float> v;
  line.Calc(v, 100.f);
  EXPECT_EQ(v, (TPoint<float>(50, 25)));
  line.Calc(v, 400.f); // not limited: the curve stops its time at the duration
  EXPECT_EQ(v, (TPoint<float>(200, 100)));

  DoLineCalcStrategy<float> fade;
  fade.SetDuration(0.f);
  fade.SetPoints(0.f, 1.f);
  float f = 0.5f;
  fade.Calc(f, 0.f);
  EXPECT_EQ(f, 0.f);
  EXPECT_FALSE(std::isnan(f));

  // The slope is the quotient (end - start) / duration, not a product with the reciprocal: the two differ in
  // the last bit, which decides a truncated value (a volume of 49 or 50 halfway through this fade).
  DoLineCalcStrategy<float> out;
  out.SetDuration(3000.f);
  out.SetPoints(0.f, 100.f);
  out.Calc(f, 1500.f);
  EXPECT_EQ(f, (0.f - 100.f) / 3000.f * 1500.f + 100.f);
  EXPECT_LT(f, 50.f);
}

// The chip motion strategies: where they end, when they end, and what a travelling segment hits.
#include "core/input/CGameProperties.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/common/IFieldBoard.h"
#include "game/field/moves/CBurnChipStrategy.h"
#include "game/field/moves/CFalseMoveChipStrategy.h"
#include "game/field/moves/CFalseMoveNegativeChipStrategy.h"
#include "game/field/moves/CFlyChipStrategy.h"
#include "game/field/moves/CMoveChipStrategy.h"
#include "game/field/moves/CMoveNegativeChipStrategy.h"
#include "game/field/states/CBetweenSegment.h"
#include "tests/game/field/support/FieldFakes.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Expected positions come from the same geometry the strategies use, so the tests do not depend on
// the pixel values of the grid.
KW::TPoint<float> P(int row, int col) { return CFieldGeometry::Instance().CellToPoint(row, col); }

// Runs frames of dt until the strategy finishes; the time it took, or -1 past the limit.
float RunToEnd(CBaseMoveChipStartegy& s, float dt, float limit = 10000.f) {
  // The time counts whole frames, so it can exceed the real duration by part of a frame. A
  // strategy that is finished before its first update gives 0.
  float t = 0.f;
  while (!s.IsFinished()) {
    if (t > limit) return -1.f;
    s.Update(dt);
    t += dt;
  }
  return t;
}

TEST(MoveStrategies, EndPointsAnglesAndDurations) {
  const KW::TPoint<int> a{2, 2}, right{2, 3}, left{2, 1};
  struct Case {
    const char* what;
    std::function<CMoveStrategyHolder()> make;
    float duration;
    KW::TPoint<float> middle, end;
    // Tipping turns the chip by half a circle, clockwise or the other way depending on the side:
    // starting from 0.5, a move right ends at 0.5 + pi, while a move left from 0 ends at -pi. The
    // false move tips over and then turns back to its first angle.
    float middleAngle, endAngle;
  } cases[] = {
      {"move", [&] { return CMoveChipStrategy::Create(a, right, 200); }, 200, (P(2, 2) + P(2, 3)) * 0.5f, P(2, 3), 0,
       0},
      {"tipping move right", [&] { return CMoveNegativeChipStrategy::Create(a, right, 0.5f, 200); }, 200,
       (P(2, 2) + P(2, 3)) * 0.5f, P(2, 3), 0.5f + kPi / 2, 0.5f + kPi},
      {"tipping move left", [&] { return CMoveNegativeChipStrategy::Create(a, left, 0.f, 200); }, 200,
       (P(2, 2) + P(2, 1)) * 0.5f, P(2, 1), -kPi / 2, -kPi},
      {"false move", [&] { return CFalseMoveChipStrategy::Create(a, right, 200); }, 200, P(2, 3), P(2, 2), 0, 0},
      {"tipping false move", [&] { return CFalseMoveNegativeChipStrategy::Create(a, right, 0.25f, 200); }, 200,
       P(2, 3), P(2, 2), 0.25f + kPi, 0.25f},
      {"move of no time", [&] { return CMoveChipStrategy::Create(a, right, 0); }, 1, P(2, 3), P(2, 3), 0, 0},
  };
  for (const Case& c : cases) {
    CMoveStrategyHolder s = c.make();
    EXPECT_EQ(s->phase, CBaseMoveChipStartegy::MOVING) << c.what;
    const float half = c.duration / 2;
    s->Update(half);
    // The move of no time is listed with 1 ms so that it gets its updates, but it has no halfway
    // point to compare.
    if (c.duration > 1) {
      EXPECT_NEAR(s->position.x, c.middle.x, 0.01) << c.what;
      EXPECT_NEAR(s->position.y, c.middle.y, 0.01) << c.what;
      EXPECT_NEAR(s->angle, c.middleAngle, 1e-4) << c.what;
      EXPECT_FALSE(s->IsFinished()) << c.what;
    }
    s->Update(c.duration - half);
    EXPECT_TRUE(s->IsFinished()) << c.what; // lands in the frame its time is used up
    EXPECT_EQ(s->position, c.end) << c.what;
    EXPECT_NEAR(s->angle, c.endAngle, 1e-4) << c.what;
    // An update after the end must leave the chip where it landed.
    s->Update(50);
    EXPECT_EQ(s->position, c.end) << c.what;
  }
}

TEST(MoveStrategies, FalseMoveTurnsBackAtHalfTime) {
  CMoveStrategyHolder s = CFalseMoveChipStrategy::Create({0, 0}, {0, 1}, 100);
  s->Update(60);
  EXPECT_EQ(s->phase, CBaseMoveChipStartegy::RETURNING);
  // Out and back take 50 ms each, so at 60 ms the chip has covered 10 / 50 = 0.2 of the way home.
  EXPECT_NEAR(s->position.x, P(0, 1).x - (P(0, 1).x - P(0, 0).x) * 0.2f, 0.01);
  EXPECT_EQ(RunToEnd(*s, 10), 40.f);
}

TEST(MoveStrategies, FlyOffWaitsThenLeaves) {
  // The flight uses random numbers; a fixed seed makes each run of the test follow the same path.
  std::srand(7);
  CMoveStrategyHolder s = CFlyChipStrategy::Create({300, 200}, 50);
  EXPECT_EQ(s->phase, CBaseMoveChipStartegy::RUNNING);
  // Five frames of 10 ms use up the delay of 50 exactly, and the chip has still not moved.
  for (int i = 0; i < 5; ++i) s->Update(10);
  EXPECT_EQ(s->position, (KW::TPoint<float>{300, 200}));
  s->Update(20);
  EXPECT_LT(s->position.y, 200.f); // jumps up first
  EXPECT_NE(s->angle, 0.f);
  const float t = RunToEnd(*s, 20);
  EXPECT_GT(t, 0.f);
  // This chip ends by shrinking to nothing, while the one below ends by its height on the screen.
  EXPECT_EQ(s->scale, 0.f);
  // Started low on the screen, a chip leaves through the bottom before it has shrunk away.
  std::srand(7);
  CMoveStrategyHolder low = CFlyChipStrategy::Create({300, 655}, 0);
  RunToEnd(*low, 20);
  EXPECT_GT(low->position.y, 660.f);
}

TEST(MoveStrategies, BurnShrinksInFourFifthsOfTheFallTime) {
  KW::CGameProperties* vars = KW::CGameProperties::GetInstance();
  vars->SetInt("FallTime", 500);
  CMoveStrategyHolder s = CBurnChipStrategy::Create();
  EXPECT_NEAR(RunToEnd(*s, 10), 410.f, 0.01); // below 0 after 400 ms, so in the frame after
  vars->SetInt("FallTime", 0);
  CMoveStrategyHolder quick = CBurnChipStrategy::Create();
  // With no fall time the first frame finishes the burn, and the scale is held at 0 rather than
  // going below it.
  EXPECT_EQ(RunToEnd(*quick, 10), 10.f);
  EXPECT_EQ(quick->scale, 0.f);
}

struct SegmentFixture : ::testing::Test {
  void SetUp() override {
    CFieldContext::Instance().board = &board;
    KW::CGameProperties::GetInstance()->SetInt("SegmentMoveTime", 100);
  }
  // The context keeps a plain pointer to a member of this fixture, so it has to be cleared before
  // the fixture is destroyed, or later tests would reach a dead board.
  void TearDown() override { CFieldContext::Instance().board = nullptr; }
  RecordingBoard board;
};

TEST_F(SegmentFixture, HitsEveryCellAfterTheFirst) {
  struct Case {
    std::vector<KW::TPoint<int>> path;
    bool stop;
    std::vector<KW::TPoint<int>> hits;
    // In frames of 10 ms the first step of 100 ms ends after 110 and a further one adds 100, hence
    // 210 for three cells. Going on past the last cell adds half a step, 50. An empty path, or one
    // cell with stop, is finished at once.
    float time;
  } cases[] = {
      {{{1, 1}, {1, 2}}, true, {{1, 2}}, 110},
      {{{1, 1}, {1, 2}, {1, 3}}, true, {{1, 2}, {1, 3}}, 210},
      {{{1, 1}, {1, 2}}, false, {{1, 2}}, 160}, // half a step more past the last cell
      {{{1, 1}}, false, {}, 110},
      {{{1, 1}}, true, {}, 0},
      {{}, false, {}, 0},
  };
  for (const Case& c : cases) {
    // The board keeps recording across cases, so the hits of the previous one are dropped first.
    board.hits.clear();
    KW::THolder<CBetweenSegment> s = CBetweenSegment::Create();
    s->path = c.path;
    // The path has to be filled before Start, which decides from its length and the stop flag
    // whether there is anything to travel.
    s->Start(c.stop, {1, 5});
    EXPECT_EQ(RunToEnd(*s, 10), c.time) << c.path.size() << " cells, stop " << c.stop;
    EXPECT_EQ(board.hits, c.hits) << c.path.size() << " cells, stop " << c.stop;
  }
  // One cell without stop covers half the way to the target in one step (here 110 ms, so 55 %).
  KW::THolder<CBetweenSegment> s = CBetweenSegment::Create();
  s->path = {{1, 1}};
  s->Start(false, {1, 3});
  RunToEnd(*s, 10);
  // The last frame is not cut back to the halfway point: 110 ms of a 100 ms step is 1.1 times half
  // the way, or 0.55.
  EXPECT_NEAR(s->position.x, P(1, 1).x + (P(1, 3).x - P(1, 1).x) * 0.55f, 0.01);
}

} // namespace

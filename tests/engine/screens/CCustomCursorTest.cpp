// The custom cursor: set and reset, the system cursor's state, following the mouse, drawing last.
#include "engine/screens/CCustomCursor.h"

#include "core/input/CMouse.h"
#include "engine/screens/CScreenRenderer.h"
#include "tests/support/AnimationTestData.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

using namespace KW;
using namespace KW::HGENS;

namespace {

// Plays a hand-built animation, "cursor.custom", through the cursor object and a fake engine, then
// checks the animation the cursor holds, the engine's hide-mouse state and the drawable's render
// count. SetUp only builds the data and fetches the instance, so each test decides itself when a
// cursor is set. The instance is shared with the screen renderer, which moves and resets the same
// cursor, and TearDown resets it so that no animation passes from one test to the next.
class CCustomCursorTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto& data = source.Add("cursor", "custom");
    data.AddPart("all", 0, 100, 0).AddPart("_down", 100, 200).AddPart("_up", 200, 300);
    arrow = &data.AddDrawable("_arrow");
    cursor = CCustomCursor::GetInstance();
  }
  void TearDown() override { cursor->Reset(); }
  // Counts the writes to the hide-mouse state instead of reading its value, so a second write of
  // the same value shows up too.
  int HideMouseSets() const {
    int n = 0;
    for (const auto& s : hge.stateSets) n += s.kind == FakeHGE::StateKind::Bool && s.state == HGE_HIDEMOUSE;
    return n;
  }

  FakeHGE hge;
  test::TestDataSource source;
  test::TestDrawableData* arrow = nullptr;
  THolder<CCustomCursor> cursor;
};

TEST_F(CCustomCursorTest, SetHidesTheSystemCursorAndPlaysAllUntilReset) {
  hge.SetMousePos(10.f, 20.f);
  cursor->Set("cursor.custom");
  ASSERT_TRUE(cursor->GetAnimation());
  EXPECT_FALSE(cursor->GetAnimation()->IsFinished());
  EXPECT_TRUE(hge.boolStates[HGE_HIDEMOUSE]);
  EXPECT_EQ(hge.mouseX, 10.f); // re-applied where it was

  cursor->Reset();
  EXPECT_FALSE(cursor->GetAnimation());
  EXPECT_FALSE(hge.boolStates[HGE_HIDEMOUSE]);
  // A second Reset leaves the engine alone.
  const int sets = HideMouseSets();
  cursor->Reset();
  EXPECT_EQ(HideMouseSets(), sets);
}

TEST_F(CCustomCursorTest, AnUnknownNameDropsTheOldCursorAndShowsTheSystemOne) {
  cursor->Set("cursor.custom");
  // This handle keeps the old animation reachable after the cursor lets go of it, so its emptied
  // drawable list can be checked below.
  CAnimationHandle old = cursor->GetAnimation();
  cursor->Set("cursor.nothing");
  EXPECT_FALSE(cursor->GetAnimation());
  EXPECT_FALSE(hge.boolStates[HGE_HIDEMOUSE]);
  EXPECT_EQ(old->GetDrawableCount(), 0); // cleared
}

TEST_F(CCustomCursorTest, ItFollowsTheMouseBeforeItAdvancesAndDrawsItsDrawables) {
  cursor->Set("cursor.custom");
  THolder<CMouse> mouse = GetMouse();
  // Both fractions are exact in a float, so the equality checks below would catch rounding to
  // whole pixels.
  mouse->fx = 123.5f;
  mouse->fy = 45.25f;
  cursor->Update(30.f);
  CAnimationHandle a = cursor->GetAnimation();
  EXPECT_EQ(a->GetPosition().x, 123.5f);
  EXPECT_EQ(a->GetPosition().y, 45.25f);
  EXPECT_EQ(a->GetTime(), 30.f);
  auto* drawable = test::DrawableAt(*a, 0);
  ASSERT_NE(drawable, nullptr);
  const int before = drawable->renders;
  cursor->Render();
  EXPECT_EQ(drawable->renders, before + 1);
}

TEST_F(CCustomCursorTest, WithoutACursorNothingHappens) {
  cursor->Update(30.f);
  cursor->Render();
  EXPECT_FALSE(cursor->GetAnimation());
  // No state was written at all, not even the current value again.
  EXPECT_TRUE(hge.stateSets.empty());
}

TEST_F(CCustomCursorTest, TheRendererMovesTheCursorAndResetsItWhenDestroyed) {
  cursor->Set("cursor.custom");
  {
    // The inner scope ends the renderer's life before the last two checks.
    CScreenRenderer renderer;
    float dt = 10.f;
    renderer.Update(&dt);
    EXPECT_EQ(cursor->GetAnimation()->GetTime(), 10.f);
  }
  EXPECT_FALSE(cursor->GetAnimation());
  EXPECT_FALSE(hge.boolStates[HGE_HIDEMOUSE]);
}

} // namespace

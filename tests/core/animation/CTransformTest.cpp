// Tests of transform composition under a parent and its inverse.
#include "core/animation/CTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace KW;

namespace {

// Uses one scale for both axes, so expected positions can be worked out by hand.
CTransform Parent(float x, float y, float rotation, float scale) {
  CTransform p;
  p.x = x;
  p.y = y;
  p.rotation = rotation;
  p.scaleX = p.scaleY = scale;
  return p;
}

// Scale and rotation differ from the identity and from each other, so a value that is lost,
// swapped or inherited against its flag shows in the result.
CTransform Child(float x, float y, float k = 1.f, bool position = true, bool rotation = true, bool scale = true) {
  CTransform c;
  c.x = x;
  c.y = y;
  c.scaleX = 1.5f;
  c.scaleY = 0.5f;
  c.rotation = 0.25f;
  c.scaleInheritance = k;
  c.inheritPosition = position;
  c.inheritRotation = rotation;
  c.inheritScale = scale;
  return c;
}

} // namespace

TEST(CTransform, ComposeCases) {
  const float halfPi = std::numbers::pi_v<float> / 2;
  const struct {
    const char* name;
    CTransform parent, child;
    float x, y, rotation, scaleX, scaleY;
  } cases[] = {
      {"identity parent", CTransform{}, Child(10, 0), 10, 0, 0.25f, 1.5f, 0.5f},
      {"all flags", Parent(100, 50, halfPi, 2), Child(10, 0), 100, 70, 0.25f + halfPi, 3.f, 1.f},
      {"k = 0 keeps the child's scale", Parent(100, 50, halfPi, 2), Child(10, 0, 0.f), 100, 70, 0.25f + halfPi, 1.5f,
       0.5f},
      {"no position inheritance", Parent(100, 50, halfPi, 2), Child(10, 0, 1.f, false), 10, 0, 0.25f + halfPi, 3.f,
       1.f},
      {"no rotation inheritance", Parent(100, 50, halfPi, 2), Child(10, 0, 1.f, true, false), 120, 50, 0.25f, 3.f,
       1.f},
      {"no scale inheritance", Parent(100, 50, halfPi, 2), Child(10, 0, 1.f, true, true, false), 100, 60,
       0.25f + halfPi, 1.5f, 0.5f},
  };
  for (const auto& c : cases) {
    CTransform t = c.child;
    // Compose works in place, turning local values into world values, so the untouched c.child
    // remains for the comparison below.
    CTransform::Compose(t, c.parent);
    EXPECT_NEAR(t.x, c.x, 1e-4) << c.name;
    EXPECT_NEAR(t.y, c.y, 1e-4) << c.name;
    EXPECT_NEAR(t.rotation, c.rotation, 1e-6) << c.name;
    EXPECT_FLOAT_EQ(t.scaleX, c.scaleX) << c.name;
    EXPECT_FLOAT_EQ(t.scaleY, c.scaleY) << c.name;

    CTransform back = t;
    // The round trip relies on the inheritance flags and k that t still carries: Decompose must
    // undo just what Compose applied.
    CTransform::Decompose(back, c.parent);
    EXPECT_NEAR(back.x, c.child.x, 1e-4) << c.name;
    EXPECT_NEAR(back.y, c.child.y, 1e-4) << c.name;
    EXPECT_NEAR(back.rotation, c.child.rotation, 1e-6) << c.name;
    EXPECT_FLOAT_EQ(back.scaleX, c.child.scaleX) << c.name;
    EXPECT_FLOAT_EQ(back.scaleY, c.child.scaleY) << c.name;
  }
}

TEST(CTransform, OpacityLayerAndDirty) {
  CTransform parent;
  parent.layer = 100;
  parent.opacity = 0.5f;
  parent.dirty = CTransform::DirtyScale;
  CTransform t;
  t.layer = 5;
  t.opacity = 0.5f;
  t.dirty = CTransform::DirtyPosition;
  CTransform::Compose(t, parent);
  // Layers add up (100 + 5), opacities multiply (0.5 * 0.5), and dirty flags are merged so that a
  // change in the parent reaches the child.
  EXPECT_EQ(t.layer, 105);
  EXPECT_FLOAT_EQ(t.opacity, 0.25f);
  EXPECT_EQ(t.dirty, CTransform::DirtyPosition | CTransform::DirtyScale);
  CTransform::Decompose(t, parent);
  EXPECT_EQ(t.layer, 5);
  EXPECT_FLOAT_EQ(t.opacity, 0.5f);

  parent.opacity = 0.f;
  CTransform hidden;
  hidden.opacity = 0.8f;
  CTransform::Compose(hidden, parent);
  EXPECT_EQ(hidden.opacity, 0.f);
  // Set again because Compose has just overwritten it with 0, and the original value cannot be
  // recovered from that.
  hidden.opacity = 0.8f;
  CTransform::Decompose(hidden, parent);
  EXPECT_FLOAT_EQ(hidden.opacity, 0.8f); // left unchanged rather than divided by 0
}

TEST(CTransform, DecomposeAgainstZeroScaleStaysFinite) {
  CTransform parent = Parent(10, 10, 0, 0);
  CTransform t = Child(30, 40);
  CTransform::Decompose(t, parent);
  EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
  EXPECT_TRUE(std::isfinite(t.scaleX) && std::isfinite(t.scaleY));
  // The parent's position is still subtracted, 30 - 10 = 20, but the division by the zero scale is
  // skipped, and the child's scale stays at 1.5.
  EXPECT_FLOAT_EQ(t.x, 20.f);
  EXPECT_FLOAT_EQ(t.scaleX, 1.5f);
}

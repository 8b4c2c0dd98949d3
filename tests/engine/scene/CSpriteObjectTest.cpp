// The sprite drawable: colour by blend value and opacity, hot spot, picture changes, the modifier's wobble and
// the bounding box.
#include "engine/scene/CSpriteObject.h"

#include "tests/engine/support/SceneScript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using KW::HGENS::BlendColor;

// One sprite of 40 x 20 (then 8 x 8 after 500 ms) on texture 0, keyed with the given blend, colour and opacity.
std::string SpriteScript(int blend, const char* argb, int opacity) {
  return "r.AddTexture(\"t\"); r.AddHGESpriteInfo(\"s\", 0, 0, 0, 40, 20); r.AddHGESpriteInfo(\"t\", 0, 0, 0, 8, 8);"
         "r.CreateModule(\"test\"); r.CreateAnimationData(\"sprite\"); r.AddNamedPart(\"all\", 0, 1000, 1);"
         "r.CreateSpriteObjectData(\"_pic\"); r.AddSpriteIDResource(0, 500); r.AddSpriteIDResource(1, 500);"
         "r.AddHotspot(5000, 5000, 0, 1000);"
         "r.AddBlendMode(" + std::to_string(blend) + ", 1000); r.AddColor(" + argb + ", 0, 1000);"
         "r.AddOpaque(" + std::to_string(opacity) + ", 0, 1000);";
}

TEST(CSpriteObject, ColourAndBlendFollowTheBlendValueAndOpacity) {
  struct Case {
    int blend;
    int opacity; // 0-255 as the script gives it
    int mode;
    DWORD color;
  };
  const Case cases[] = {
      {0, 255, BLEND_COLORMUL | BLEND_ALPHABLEND, 0xFFFFFFFF}, // untinted whatever the colour
      {1, 255, BLEND_COLORADD | BLEND_ALPHABLEND, 0xFF102030},
      {2, 128, BLEND_COLORMUL | BLEND_ALPHABLEND, 0x80102030}, // 128/255 x 255
      {2, 127, BLEND_COLORMUL | BLEND_ALPHABLEND, 0x7F102030},
      {7, 255, BLEND_DEFAULT, 0xFF102030},                     // an unknown blend keeps the picture's mode
  };
  for (const Case& c : cases) {
    FakeHGE hge;
    hge.AddTexture("Texture\\0.png", 64, 64);
    SceneScript::Stage stage(hge, SpriteScript(c.blend, "255, 16, 32, 48", c.opacity));
    ASSERT_TRUE(stage.loaded);
    ASSERT_TRUE(stage.Play("test.sprite"));
    stage.Step();
    stage.scene->Render();
    ASSERT_EQ(hge.drawCalls.size(), 1u) << c.blend;
    EXPECT_EQ(hge.drawCalls[0].blend, c.mode) << c.blend;
    for (DWORD col : hge.drawCalls[0].col) EXPECT_EQ(col, c.color) << "blend " << c.blend << " opacity " << c.opacity;
  }
  // Opacity 0.5 gives alpha 127, 1 gives 255; out-of-range opacities are held to 0-255.
  EXPECT_EQ(BlendColor(2, hgeColor(1, 0, 0, 1), 0.5f), 0x7FFF0000u);
  EXPECT_EQ(BlendColor(2, hgeColor(1, 0, 0, 1), 1.7f), 0xFFFF0000u);
  EXPECT_EQ(BlendColor(2, hgeColor(1, 0, 0, 1), -0.3f), 0x00FF0000u);
}

TEST(CSpriteObject, HotSpotPictureChangesAndBounds) {
  FakeHGE hge;
  hge.AddTexture("Texture\\0.png", 64, 64);
  SceneScript::Stage stage(hge, SpriteScript(0, "255, 255, 255, 255", 255));
  const KW::CAnimationHandle a = stage.Play("test.sprite");
  ASSERT_TRUE(a);
  stage.Step();
  const auto sprite = a->GetDrawable(0);
  ASSERT_TRUE(sprite);
  // A 40 x 20 picture with its hot spot at the centre, drawn at (100, 200).
  EXPECT_EQ(sprite->GetBoundingRect(), (KW::CRect{80, 190, 120, 210}));
  stage.scene->Render();
  EXPECT_EQ(hge.drawCalls.back().quad.v[0].x, 80.f);
  EXPECT_EQ(hge.drawCalls.back().quad.v[2].y, 210.f);

  a->SetRotation(std::acos(-1.f) / 2); // a quarter turn about the hot spot swaps the box's sides
  stage.Step();
  EXPECT_EQ(sprite->GetBoundingRect(), (KW::CRect{90, 180, 110, 220}));

  for (int i = 0; i < 32; ++i) stage.Step(); // past 500 ms: the 8 x 8 picture
  EXPECT_EQ(sprite->GetBoundingRect().right - sprite->GetBoundingRect().left, 8);

  const KW::TSmartIPtr<KW::ISprite, KW::IID_ISprite> colour(sprite);
  ASSERT_TRUE(colour);
  colour->SetColor(0x80FF0000);
  EXPECT_EQ(colour->GetColor(), 0x80FF0000u);
  stage.scene->Render();
  EXPECT_EQ(hge.drawCalls.back().blend, BLEND_COLORADD | BLEND_ALPHABLEND);
}

TEST(CSpriteObject, ASpriteOnATextureThatDidNotLoadDrawsNothingButKeepsItsPlace) {
  FakeHGE hge; // no Texture\0 at all
  SceneScript::Stage stage(hge, SpriteScript(0, "255, 255, 255, 255", 255));
  const KW::CAnimationHandle a = stage.Play("test.sprite");
  ASSERT_TRUE(a);
  stage.Step();
  stage.scene->Render();
  EXPECT_TRUE(hge.drawCalls.empty());
  EXPECT_EQ(a->GetDrawable(0)->GetBoundingRect(), (KW::CRect{80, 190, 120, 210}));
}

TEST(CSpriteObject, TheModifierWobblesAroundTheKeyedPlaceWithoutDrifting) {
  FakeHGE hge;
  hge.AddTexture("Texture\\0.png", 64, 64);
  hge.SetDelta(0.25f);
  // x offset between 10 and 10 (always 10), y offset oscillating in -4..4 with a period of 1 s.
  SceneScript::Stage stage(hge, SpriteScript(0, "255, 255, 255, 255", 255) +
                                    "r.AddParamModifier(2, 1, 1, 10, 10, 1000, 1000);"
                                    "r.AddParamModifier(3, 1, 1, -4, 4, 1000, 1000);");
  const KW::CAnimationHandle a = stage.Play("test.sprite");
  const float expectedY[] = {0.f, 4.f, 0.f, -4.f, 0.f}; // the value uses the time before each step
  for (float dy : expectedY) {
    stage.Step();
    stage.scene->Render();
    const hgeQuad& q = hge.drawCalls.back().quad;
    EXPECT_NEAR(q.v[0].x, 80.f + 10.f, 1e-3f);
    EXPECT_NEAR(q.v[0].y, 190.f + dy, 1e-3f);
  }
}

} // namespace

// The HUD bars: easing to each new value, the clamp, the light's blink, falling back, the combo meter's fixed
// speed and layers, and the frames shown in a loaded layout.
#include "game/app/hud/CCombometrBar.h"
#include "game/app/hud/CProgressBar.h"

#include "engine/gui/LayoutElements.h"
#include "tests/engine/support/SceneScript.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

void Advance(CProgressBar& bar, int ms, float frame = 20.f) {
  for (float t = 0.f; t < static_cast<float>(ms); t += frame) bar.Update(frame);
}

} // namespace

TEST(ProgressBar, ClosesTheGapFastAtFirstAndReachesTheTargetExactly) {
  CProgressBar bar;
  bar.SetValue(1.f);
  Advance(bar, 1000);
  EXPECT_NEAR(bar.GetShown(), 0.65f, 0.02f);
  EXPECT_FALSE(bar.IsAtRest());
  Advance(bar, 3100);
  EXPECT_EQ(bar.GetShown(), 1.f);
  EXPECT_TRUE(bar.IsAtRest());
  Advance(bar, 1000);
  EXPECT_EQ(bar.GetShown(), 1.f);

  // Falling back: the bar goes down to the new target and stops there.
  bar.SetValue(0.3f);
  EXPECT_FALSE(bar.IsRising());
  Advance(bar, 6000);
  EXPECT_EQ(bar.GetShown(), 0.3f);
}

TEST(ProgressBar, TheLightBrightensOverASecondAndFadesOverTheNextOncePerNewTarget) {
  CProgressBar bar;
  bar.SetValue(0.5f);
  EXPECT_EQ(bar.GetLightDirection(), 1);
  Advance(bar, 500, 250.f);
  EXPECT_EQ(bar.GetLightLevel(), 0.5f);
  // The same target again changes nothing: no second blink.
  bar.SetValue(0.5f);
  Advance(bar, 500, 250.f);
  EXPECT_EQ(bar.GetLightLevel(), 1.f);
  EXPECT_EQ(bar.GetLightDirection(), -1);
  Advance(bar, 250, 250.f);
  EXPECT_EQ(bar.GetLightLevel(), 0.75f);
  // A new target while the light fades turns it back to brightening from where it is.
  bar.SetValue(0.7f);
  EXPECT_EQ(bar.GetLightDirection(), 1);
  Advance(bar, 250, 250.f);
  EXPECT_EQ(bar.GetLightLevel(), 1.f);
  Advance(bar, 1000, 250.f);
  EXPECT_EQ(bar.GetLightDirection(), 0);
  EXPECT_EQ(bar.GetLightLevel(), 0.f);
}

TEST(ProgressBar, OnlyThePlainBarClampsAtOne) {
  CProgressBar bar;
  CCombometrBar combo;
  bar.SetValue(1.5f);
  combo.SetValue(1.5f);
  EXPECT_EQ(bar.GetTarget(), 1.f);
  EXPECT_EQ(combo.GetTarget(), 1.5f);
}

TEST(ProgressBar, TheComboMeterKeepsTheSpeedOfItsLastChangeAndItsRates) {
  CCombometrBar combo;
  CProgressBar plain;
  combo.SetValue(1.f);
  plain.SetValue(1.f);
  Advance(combo, 1000);
  Advance(plain, 1000);
  // Speed 102 throughout: 1.02 per second, so the meter is full after one second, the plain bar is not.
  EXPECT_EQ(combo.GetShown(), 1.f);
  EXPECT_LT(plain.GetShown(), 0.7f);
  // Faster up, slower down.
  CCombometrBar meter;
  meter.SetRates(1.5f, 0.7f);
  meter.SetValue(0.5f);
  meter.Update(100.f);
  EXPECT_NEAR(meter.GetShown(), 0.1f * 0.52f * 1.5f, 1e-5f);
}

TEST(ProgressBar, ALoadedBarShowsTheFrameOfItsValueAndItsLightFollows) {
  FakeHGE hge;
  SceneScript::Stage stage(hge,
                           "r.CreateModule(\"hud\");"
                           "r.CreateAnimationData(\"light\"); r.AddNamedPart(\"all\", 0, 2000, 1);"
                           "r.CreateSpriteObjectData(\"_glow\"); r.AddSpriteIDResource(-1, 2000);"
                           "r.CreateAnimationData(\"bar\"); r.AddNamedPart(\"all\", 0, 2000, 1);"
                           "r.CreateSpriteObjectData(\"_light_bar\"); r.AddSpriteIDResource(-1, 2000);"
                           "r.AddSubstAnimation(\"hud\", \"light\");"
                           "r.CreateAnimationData(\"layout\"); r.AddNamedPart(\"all\", 0, 100, 1);"
                           "r.CreateSpriteObjectData(\"_bar\"); r.AddSpriteIDResource(-1, 100);"
                           "r.AddSubstAnimation(\"hud\", \"bar\");");
  ASSERT_TRUE(stage.loaded);
  KW::CAnimationHandle layout = stage.Play("hud.layout");
  ASSERT_TRUE(layout);
  CProgressBar bar;
  bar.Load(layout, "_bar");
  bar.SetValue(1.f);
  Advance(bar, 5000);
  KW::CAnimationHandle shown = KW::HGENS::FindElement(layout, "_bar");
  ASSERT_TRUE(shown);
  // The last frame: a part ends a millisecond before its description does.
  EXPECT_EQ(shown->GetTime(), shown->GetEnd());
  EXPECT_EQ(shown->GetTime(), 1999.f);
  KW::CAnimationHandle light = KW::HGENS::FindElement(shown, "_light_bar");
  ASSERT_TRUE(light);
  EXPECT_EQ(light->GetTime(), 1999.f);
}

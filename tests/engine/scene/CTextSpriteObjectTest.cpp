// The text drawable: box placement for the three alignments and the vertical ones, and texts set by code.
#include "engine/scene/CTextSpriteObject.h"

#include "tests/engine/support/SceneScript.h"

#include <gtest/gtest.h>

namespace {

using KW::CRect;
using KW::HGENS::PlaceText;

TEST(CTextSpriteObject, BoxesForEachAlignment) {
  struct Case {
    int horizontal, vertical;
    float width;
    CRect expected;
    float baseline;
  };
  // A font of height H = 30 and line height L = 20, at (400, 300).
  const Case cases[] = {
      {0, 0, 101.f, {400, 290, 501, 320}, 300.f},
      {1, 0, 101.f, {350, 290, 451, 320}, 300.f}, // the half width 50 is whole pixels
      {2, 0, 101.f, {299, 290, 400, 320}, 300.f},
      {0, 16, 101.f, {400, 300, 501, 330}, 310.f},
      {0, 32, 101.f, {400, 270, 501, 300}, 280.f},
      {0, 64, 101.f, {400, 295, 501, 325}, 305.f},
      {2, 0, 100.6f, {300, 290, 400, 320}, 300.f}, // the width truncates first
  };
  for (const Case& c : cases) {
    float baseline = 0.f;
    EXPECT_EQ(PlaceText(400.f, 300.f, c.horizontal, c.vertical, c.width, 30.f, 20, &baseline), c.expected)
        << c.horizontal << "/" << c.vertical;
    EXPECT_EQ(baseline, c.baseline) << c.horizontal << "/" << c.vertical;
  }
}

TEST(CTextSpriteObject, ShowsItsDescriptionsTextUnlessCodeSetsOne) {
  FakeHGE hge;
  std::string font("\x07HGEFN10", 8);
  font += std::string(12, '\0'); // metrics, no pages, no glyphs
  hge.AddFile("Font\\0.fnt", font);
  // Text table entry 0 of description 0 is absent, so the description's text is empty.
  SceneScript::Stage stage(hge, "r.AddFont(\"f\"); r.AddTextInfo(\"title\", 0, 0, 0, 1, 0);"
                                "r.CreateModule(\"m\"); r.CreateAnimationData(\"t\"); r.AddNamedPart(\"all\", 0, 1000, 1);"
                                "r.CreateTextSpriteObjectData(\"_text\"); r.AddTextSpriteIDResource(0, 1000);");
  const KW::CAnimationHandle a = stage.Play("m.t");
  ASSERT_TRUE(a);
  stage.Step();
  const KW::TSmartIPtr<KW::ITextSprite, KW::IID_ITextSprite> text(a->GetDrawable(0));
  ASSERT_TRUE(text);
  ASSERT_TRUE(text->GetFont());
  EXPECT_EQ(text->GetText(), L"");
  text->SetNumber(-42);
  EXPECT_EQ(text->GetText(), L"-42");
  a->SetPosition(150.f, 120.f); // moving does not bring the description's text back
  stage.Step();
  EXPECT_EQ(text->GetText(), L"-42");
  EXPECT_EQ(a->SetChildText("_text", L"hello"), true);
  EXPECT_EQ(text->GetText(), L"hello");
  text->SetText(L"");
  EXPECT_EQ(text->GetText(), L"");
  stage.scene->Render(); // a font without glyphs draws nothing, but the scene gets through it
}

} // namespace

// The text crawl: the one-time read-back into a texture, the mesh's rows over the pass, the band and the pause.
#include "game/app/hud/CStarText.h"

#include "core/animation/CAnimationObject.h"
#include "core/animation/IObjectAnimation.h"
#include "core/animation/IObjectData.h"
#include "core/object/AnswerInterface.h"
#include "platform/hgeDistortionMesh.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

// A drawable child that paints fixed pixels into the target being drawn, as a text would.
class PaintChild : public KW::CRefCount, public KW::IObjectAnimation, public KW::IDrawable {
public:
  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override {
    return KW::AnswerInterface(*this, id, out,
                               {{KW::IID_IBase, static_cast<KW::IBase*>(static_cast<KW::IDrawable*>(this))},
                                {KW::IID_IObjectAnimation, static_cast<KW::IObjectAnimation*>(this)},
                                {KW::IID_IDrawable, static_cast<KW::IDrawable*>(this)}});
  }
  bool IsEnabled() override { return true; }
  const std::string& GetName() override { return name; }
  KW::THolder<KW::IObjectData> GetObjectData() override { return {}; }
  KW::CAnimationHandle GetOwner() override { return {}; }
  void SetObjectData(const KW::THolder<KW::IObjectData>&) override {}
  void SetOwner(const KW::CAnimationHandle&) override {}
  void Detach() override {}
  void SetEnabled(bool) override {}
  bool Update(const float&) override { return true; }
  void Render() override {
    FakeHGE* hge = FakeHGE::Current();
    FakeHGE::Texture* t = hge->FindTexture(hge->Target_GetTexture(hge->currentTarget));
    ASSERT_NE(t, nullptr);
    t->pixels[0] = 0xFFC08040; // red brighter than green and blue
    t->pixels[static_cast<std::size_t>(t->width) + 1] = 0xFF000000; // black background
    t->pixels[static_cast<std::size_t>(t->width) * 511 + 511] = 0xFF20FFFF;
  }
  int GetLayer() override { return 0; }
  KW::CRect GetBoundingRect() override { return {}; }
  KW::THolder<KW::IScene> GetScene() override { return {}; }
  bool IsVisible() override { return true; }
  void SetScene(const KW::THolder<KW::IScene>&) override {}
  void SetVisible(bool) override {}

private:
  std::string name = "_paint";
};

KW::CAnimationHandle PaintedSource() {
  KW::CAnimationHandle source = KW::CAnimationObject::Create();
  PaintChild* child = new PaintChild;
  source->AddChild(KW::IAnimation::ObjectHandle(static_cast<KW::IObjectAnimation*>(child)));
  return source;
}

// The top-left node of row j, relative to the mesh.
void Node(const CStarText& text, int i, int j, float* x, float* y) {
  text.GetMesh()->GetDisplacement(i, j, x, y, HGEDISP_TOPLEFT);
}

TEST(CStarText, ReadsTheSourceBackOnceWithItsRedAsOpacity) {
  FakeHGE hge;
  hge.createPadding = 8; // the new texture is wider than the target: each side keeps its own rows
  auto text = CStarText::Create(PaintedSource(), 30000);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetLayer(), 30000);
  EXPECT_TRUE(hge.targets.empty()); // the target is freed at once
  auto* star = static_cast<CStarText*>(text.Get());
  const FakeHGE::Texture* t = hge.FindTexture(star->GetTexture());
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->locked);
  const int w = t->width;
  EXPECT_EQ(w, 520);
  EXPECT_EQ(t->pixels[0], 0xC0C08040u);
  EXPECT_EQ(t->pixels[static_cast<std::size_t>(w) + 1], 0x00000000u);
  EXPECT_EQ(t->pixels[static_cast<std::size_t>(w) * 511 + 511], 0x2020FFFFu);
  EXPECT_EQ(hge.CountGfx(FakeHGE::GfxKind::Clear), 1);

  // Drawing does not read back again: 15 x 15 quads of the texture with colour-add blending.
  hge.gfxCalls.clear();
  hge.SetDelta(0.02f);
  text->Render();
  ASSERT_EQ(hge.drawCalls.size(), 225u);
  EXPECT_EQ(hge.drawCalls[0].tex, star->GetTexture());
  EXPECT_EQ(hge.drawCalls[0].blend, 7);
  EXPECT_EQ(hge.drawCalls[0].col[0], 0xFF000000u);
  EXPECT_EQ(hge.CountGfx(FakeHGE::GfxKind::BeginScene), 0);
  EXPECT_EQ(hge.clip, (FakeHGE::ClipRect{0, 317, 800, 283}));

  const HTEXTURE tex = star->GetTexture();
  text.Reset();
  EXPECT_EQ(hge.FindTexture(tex), nullptr);
  EXPECT_EQ(hge.refCount, 0);
}

TEST(CStarText, RowsRiseAndNarrowOverThePass) {
  FakeHGE hge;
  auto text = CStarText::Create(KW::CAnimationHandle(), 1);
  auto* star = static_cast<CStarText*>(text.Get());
  struct Case {
    float p, topY, topWidth;
  } cases[] = {{0.f, 350.f, 800.f}, {0.5f, 75.f, 250.f}, {1.f, -200.f, 100.f - 700.f * 200.f / 350.f}};
  for (const Case& c : cases) {
    star->UpdateMesh(c.p);
    float x0, y0, x15, y15;
    Node(*star, 0, 0, &x0, &y0);
    Node(*star, 15, 0, &x15, &y15);
    EXPECT_NEAR(y0, c.topY, 1e-3) << c.p;
    // Node 0 and node 15 are half a column in from the row's edges.
    EXPECT_NEAR(x15 - x0, c.topWidth * 15.f / 16.f, 1e-2) << c.p;
    EXPECT_NEAR(x0 + x15, 0.f, 1e-2) << c.p; // centred on the mesh's x
  }
  // Rows spread towards B = (1 - p) * 1150: at p = 0.5 row 8 lies halfway between C = 75 and B = 575.
  star->UpdateMesh(0.5f);
  float x, y;
  Node(*star, 3, 8, &x, &y);
  EXPECT_NEAR(y, 325.f, 1e-3);
}

TEST(CStarText, CrawlsWithTheFrameClockRestartsAfterAPassAndFreezesWhenHidden) {
  FakeHGE hge;
  auto text = CStarText::Create(KW::CAnimationHandle(), 1);
  auto* star = static_cast<CStarText*>(text.Get());
  hge.SetDelta(40.f);
  text->Render(); // p = 0.5: the top row at screen y 250 + 75
  hge.drawCalls.clear();
  hge.SetDelta(0.f);
  text->Render();
  EXPECT_NEAR(hge.drawCalls[0].quad.v[0].y, 325.f, 1e-3);
  EXPECT_NEAR(hge.drawCalls[0].quad.v[0].x, 410.f - 125.f + 250.f / 32.f, 1e-2); // half a column in

  text->SetVisible(false);
  hge.drawCalls.clear();
  hge.SetDelta(10.f);
  text->Render();
  EXPECT_TRUE(hge.drawCalls.empty());
  EXPECT_FLOAT_EQ(star->GetElapsed(), 40.f);

  text->SetVisible(true);
  hge.SetDelta(40.5f); // past the end of the pass: B < 0, the crawl starts again
  text->Render();
  EXPECT_FLOAT_EQ(star->GetElapsed(), 0.f);
}

TEST(CStarText, WithoutATargetDrawsAnEmptyMeshAndAnswersOnlyItsInterfaces) {
  FakeHGE hge;
  hge.failTargets = true;
  auto text = CStarText::Create(PaintedSource(), 5);
  auto* star = static_cast<CStarText*>(text.Get());
  EXPECT_EQ(star->GetTexture(), 0u);
  text->Render();
  EXPECT_EQ(hge.drawCalls.size(), 225u);
  EXPECT_TRUE(text->GetBoundingRect().IsEmpty());
  void* out = nullptr;
  EXPECT_FALSE(text->QueryInterface(KW::IID_IAnimation, &out));
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE((KW::TSmartIPtr<KW::IBase, KW::IID_IBase>(text.Get())));
}

} // namespace

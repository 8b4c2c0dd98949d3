// A scene on the real engine, headless: a text, then a clipping, then a rotated sprite cut by it; pixels probed.
#include "tests/integration/SdlTestEngine.h"

#include "core/input/CGameProperties.h"
#include "engine/resources/CClippingObjectData.h"
#include "engine/resources/CResource.h"
#include "engine/resources/CSpriteObjectData.h"
#include "engine/resources/CTextSpriteObjectData.h"
#include "engine/scene/CScene.h"
#include "engine/text/CTextDescription.h"
#include "tests/integration/TestPages.h"
#include "tests/support/SceneParts.h"

#include <cmath>
#include <numbers>

namespace {

using namespace KW;
using namespace KW::HGENS;

constexpr DWORD kBackground = 0xFF102040;
using SceneParts::FontId;
using SceneParts::Hold;
using SceneParts::SpriteId;
// "probe.scene": a text at layer -1, a 100 x 100 clipping centred on (400, 300) at layer 0, and the plain red
// 64 x 64 test page turned by 45 degrees about its centre at (430, 300) at layer 1.
void Describe(CResource& store) {
  THolder<CAnimationData> data = SceneParts::Data("scene");

  THolder<CTextSpriteObjectData> text(new CTextSpriteObjectData("_text"));
  const int description = store.AddTextDescription(
      THolder<ITextDescrition>(new CTextDescription("probe", FontId(store, "normal"), 0, 0, 0, 0)));
  Hold(text->GetIDResourceKeys(), description);
  Hold(text->GetOffsetKeys(), TPoint<float>{100, 100});
  Hold(text->GetLayerKeys(), -1);
  Hold(text->GetColorKeys(), hgeColor(1, 1, 1, 1));
  Hold(text->GetBlendKeys(), 2);

  THolder<CClippingObjectData> clip(new CClippingObjectData);
  Hold(clip->GetOffsetKeys(), TPoint<float>{400, 300});
  Hold(clip->GetHotspotKeys(), TPoint<float>{5000, 5000});
  Hold(clip->GetScaleKeys(), TPoint<float>{1, 1});

  THolder<CSpriteObjectData> sprite(new CSpriteObjectData("_page"));
  Hold(sprite->GetIDResourceKeys(), SpriteId(store, "page_a"));
  Hold(sprite->GetOffsetKeys(), TPoint<float>{430, 300});
  Hold(sprite->GetHotspotKeys(), TPoint<float>{5000, 5000});
  Hold(sprite->GetRotateKeys(), std::numbers::pi_v<float> / 4);
  Hold(sprite->GetLayerKeys(), 1);

  data->AddObjectData(THolder<IObjectData>(text.Get()));
  data->AddObjectData(THolder<IObjectData>(clip.Get()));
  data->AddObjectData(THolder<IObjectData>(sprite.Get()));
  store.OpenModule("probe")["scene"] = THolder<IAnimationData>(data.Get());
}

::testing::AssertionResult Near(DWORD actual, DWORD expected) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 6)
      return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
  }
  return ::testing::AssertionSuccess();
}

class SceneRenderTest : public SdlTestEngine {};

TEST_F(SceneRenderTest, AClippedTurnedSpriteAndAText) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(AttachThePack());
  ASSERT_TRUE(TestPages::Attach(*engine));
  CGameProperties* screen = CGameProperties::GetInstance();
  screen->width = 800;
  screen->height = 600;
  THolder<CResource> store = CResource::GetInstance();
  ASSERT_TRUE(store->LoadResources());
  TestPages::Describe(*store);
  Describe(*store);

  {
    const THolder<IScene> scene = CreateScene();
    const CAnimationHandle a = scene->CreateAnimation("probe.scene");
    ASSERT_TRUE(a);
    a->Play("all", 1, false);
    ASSERT_TRUE(a->SetChildText("_text", L"Tarnovia"));
    float frame = 16.f;
    scene->Update(&frame);

    const HTARGET target = engine->Target_Create(800, 600, false);
    ASSERT_NE(target, 0u);
    ASSERT_TRUE(engine->Gfx_BeginScene(target));
    engine->Gfx_Clear(kBackground);
    scene->Render();
    engine->Gfx_EndScene();

    const HTEXTURE picture = engine->Target_GetTexture(target);
    const DWORD* px = engine->Texture_Lock(picture, true);
    ASSERT_NE(px, nullptr);
    const auto at = [&](int x, int y) { return px[y * 800 + x] | 0xFF000000u; };
    const DWORD red = 0xFFC0302A;
    EXPECT_TRUE(Near(at(445, 300), red));        // inside the turned page and the clip
    EXPECT_TRUE(Near(at(430, 258), red));        // a tip of the diamond the turn makes
    EXPECT_TRUE(Near(at(400, 272), kBackground)); // inside the page unturned, outside it turned
    EXPECT_TRUE(Near(at(460, 300), kBackground)); // inside the turned page, cut by the clip
    EXPECT_TRUE(Near(at(430, 345), kBackground));

    // The text was drawn before the clipping: somewhere in its box it lights the background up.
    const KW::CRect box = a->GetDrawable(0)->GetBoundingRect();
    ASSERT_GT(box.right - box.left, 40);
    int lit = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, 600); ++y)
      for (int x = std::max(box.left, 0); x < std::min(box.right, 800); ++x)
        if (((at(x, y) >> 8) & 0xFF) > 0x80) ++lit;
    EXPECT_GT(lit, 50);
    engine->Texture_Unlock(picture);
    engine->Target_Free(target);
    scene->Clear();
  }
  store->Unload();
}

} // namespace

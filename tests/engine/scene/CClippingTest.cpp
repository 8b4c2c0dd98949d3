// Clipping rectangles on and off screen, and the clipping child driven by its description's keys.
#include "engine/scene/CClipping.h"

#include "core/input/CGameProperties.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

using KW::CRect;
using KW::HGENS::ClipToScreen;

// The hot spot counts in ten-thousandths of the size, so 5000 is the middle. A box 100 wide at x
// 400 starts at 400 - 50 = 350 and ends at 450.
TEST(CClipping, RectanglesAreCutToTheScreen) {
  struct Case {
    float x, y, scaleX, scaleY;
    CRect expected;
  };
  // In the third row the box runs from 730 to 830 and its right edge is cut to 800. In the last
  // row 400.7 becomes 400 and the width 100.9 becomes 100, which gives the same edges as the first
  // row.
  const Case cases[] = {
      {400, 300, 1, 1, {350, 250, 450, 350}},
      {400, 300, 2, 1, {300, 250, 500, 350}},
      {780, 300, 1, 1, {730, 250, 800, 350}}, // partly off to the right
      {20, 20, 1, 1, {0, 0, 70, 70}},         // partly off at the top left
      {1000, 300, 1, 1, {0, 0, 1, 1}},        // wholly off: still clips, to one pixel at the corner
      {400, 300, 0, 1, {0, 0, 1, 1}},         // an empty box too
      {400.7f, 300.2f, 1.009f, 1, {350, 250, 450, 350}}, // positions and sizes truncate
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClipToScreen(c.x, c.y, c.scaleX * 100, c.scaleY * 100, {5000, 5000}, 800, 600), c.expected)
        << c.x << "," << c.y << " x " << c.scaleX;
  // A hot spot of zero puts the top left corner, not the middle, at the given position.
  EXPECT_EQ(ClipToScreen(0, 0, 100, 100, {0, 0}, 800, 600), (CRect{0, 0, 100, 100}));
}

// A clipping description with one key per track.
class ClippingData : public KW::IClippingObjectData {
public:
  // The lists can be filled here because their member initializers run before this body. Ids,
  // layers and modifiers stay empty.
  ClippingData(KW::TPoint<float> offset, KW::TPoint<float> scale) {
    offsets->push_back(KW::TOffsetKey{offset});
    scales->push_back(KW::TScaleKey{scale});
    hotspots->push_back(KW::THotspotKey{{5000, 5000}});
  }
  // The test creates its clipping object itself, so this description has none to give.
  KW::TSmartIPtr<KW::IObjectAnimation, KW::IID_IObjectAnimation> CreateObject() override { return {}; }
  const std::string& GetName() override { return name; }
  KW::TKeyListHolder<KW::TIDResourceKey> GetIDResourceKeys() override { return ids; }
  KW::TKeyListHolder<KW::TOffsetKey> GetOffsetKeys() override { return offsets; }
  KW::TKeyListHolder<KW::TLayerKey> GetLayerKeys() override { return layers; }
  KW::TKeyListHolder<KW::THotspotKey> GetHotspotKeys() override { return hotspots; }
  KW::TKeyListHolder<KW::TScaleKey> GetScaleKeys() override { return scales; }
  KW::TKeyListHolder<KW::CParamModifierData> GetParamModifierData() override { return modifiers; }

  std::string name = "_clip";
  KW::TKeyListHolder<KW::TIDResourceKey> ids = KW::CreateKeyList<KW::TIDResourceKey>();
  KW::TKeyListHolder<KW::TOffsetKey> offsets = KW::CreateKeyList<KW::TOffsetKey>();
  KW::TKeyListHolder<KW::TLayerKey> layers = KW::CreateKeyList<KW::TLayerKey>();
  KW::TKeyListHolder<KW::THotspotKey> hotspots = KW::CreateKeyList<KW::THotspotKey>();
  KW::TKeyListHolder<KW::TScaleKey> scales = KW::CreateKeyList<KW::TScaleKey>();
  KW::TKeyListHolder<KW::CParamModifierData> modifiers = KW::CreateKeyList<KW::CParamModifierData>();
};

// The scale key doubles a base width of 100, so the box at x 400 runs from 300 to 500, while y
// keeps 250 to 350.
TEST(CClipping, ClipsTheEngineToItsKeyedRectangle) {
  FakeHGE hge;
  KW::CGameProperties* screen = KW::CGameProperties::GetInstance();
  // The box lies wholly inside 800 x 600, so nothing is cut and the expected edges come from the
  // keys alone.
  screen->width = 800;
  screen->height = 600;
  KW::THolder<KW::HGENS::CClipping> clip(new KW::HGENS::CClipping);
  clip->SetObjectData(KW::THolder<KW::IObjectData>(new ClippingData({400, 300}, {2, 1})));
  clip->Update(16.f);
  EXPECT_EQ(clip->GetBoundingRect(), (CRect{300, 250, 500, 350}));
  clip->Render();
  // The engine takes a corner and a size, not two corners: 500 - 300 = 200 wide and 350 - 250 =
  // 100 high.
  EXPECT_EQ(hge.clip, (FakeHGE::ClipRect{300, 250, 200, 100}));
  clip->SetVisible(false);
  // This drops the rectangle set by the first render, so a clip found after the second one could
  // come just from the hidden object.
  hge.Gfx_SetClipping();
  clip->Render();
  EXPECT_EQ(hge.clip, FakeHGE::ClipRect{});
}

} // namespace

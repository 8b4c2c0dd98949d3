// The two plain 64x64 pages the screen tests show, "test.page_a" (deep red) and "test.page_b" (deep blue), from
// the pack beside the test program ("test_pages.dat"): the game's own pack does not carry them.
#pragma once

#include "engine/pictures/CHGESpriteInfo.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/resources/CAnimationData.h"
#include "engine/resources/CNamedPart.h"
#include "engine/resources/CResource.h"
#include "engine/resources/CSpriteObjectData.h"
#include "platform/HGE.h"

#include <string>

namespace TestPages {

inline bool Attach(HGE& hge) { return hge.Resource_AttachPack("test_pages.dat"); }

// Into the store's module "test": each page fills the 800x600 screen around the layout root at the screen's
// centre, with "_show", "_idle" and "_hide" parts; its sprite is named as the page ("page_a", "page_b").
inline void Describe(KW::HGENS::CResource& store) {
  using namespace KW;
  using namespace KW::HGENS;
  constexpr float kLength = 1600.f;
  for (const char* page : {"page_a", "page_b"}) {
    const int texture = CResourceCache::GetInstance()->AddTexture(std::string("test_") + page,
                                                                  std::string("Test\\") + page);
    const int sprite = store.AddSpriteInfo(THolder<CHGESpriteInfo>(new CHGESpriteInfo(page, texture, 0, 0, 64, 64)));
    THolder<CAnimationData> data(new CAnimationData(page));
    data->AddNamedPart(THolder<INamedPart>(new CNamedPart("_show", 0, 300, 1)));
    data->AddNamedPart(THolder<INamedPart>(new CNamedPart("_idle", 300, 1300, 0)));
    data->AddNamedPart(THolder<INamedPart>(new CNamedPart("_hide", 1300, kLength, 1)));
    THolder<CSpriteObjectData> picture(new CSpriteObjectData("_page"));
    picture->GetIDResourceKeys()->push_back({sprite, KeyHold, kLength});
    picture->GetHotspotKeys()->push_back({TPoint<float>{5000, 5000}, KeyHold, kLength}); // the centre
    picture->GetScaleKeys()->push_back({TPoint<float>{12.5f, 9.38f}, KeyHold, kLength});
    picture->GetLayerKeys()->push_back({0, KeyHold, kLength});
    data->AddObjectData(THolder<IObjectData>(picture.Get()));
    store.OpenModule("test")[page] = THolder<IAnimationData>(data.Get());
  }
}

} // namespace TestPages

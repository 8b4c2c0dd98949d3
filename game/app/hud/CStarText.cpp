// The receding text crawl.
#include "game/app/hud/CStarText.h"

#include "core/object/AnswerInterface.h"
#include "platform/hgeDistortionMesh.h"

#include <algorithm>

namespace {

// The band of the screen the crawl shows through.
constexpr int kBandTop = 317;
constexpr int kBandHeight = 283;
constexpr int kScreenWidth = 800;

} // namespace

CStarText::CStarText(int layer_) : hge(hgeCreate(HGE_VERSION)), layer(layer_) {}

CStarText::~CStarText() {
  if (hge && texture) hge->Texture_Free(texture);
  mesh.reset(); // before the engine reference goes
  if (hge) hge->Release();
}

CStarText::DrawableHandle CStarText::Create(const KW::TSmartIPtr<KW::IAnimation, 7>& source, int layer) {
  CStarText* text = new CStarText(layer);
  text->AddRef();
  text->Init(source);
  DrawableHandle handle(static_cast<KW::IDrawable*>(text));
  text->Release();
  return handle;
}

bool CStarText::QueryInterface(const int& id, void** out) {
  return KW::AnswerInterface(*this, id, out,
                             {{KW::IID_IBase, static_cast<KW::IBase*>(this)},
                              {KW::IID_IDrawable, static_cast<KW::IDrawable*>(this)}});
}

void CStarText::Init(const KW::TSmartIPtr<KW::IAnimation, 7>& source) {
  elapsed = 0.f;
  mesh = std::make_unique<hgeDistortionMesh>(columns, rows);
  texture = RenderToTexture(source, kTextureSize, kTextureSize);
  mesh->SetTextureRect(0, 0, 400, 400);
  mesh->SetBlendMode(BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
  mesh->Clear(0xFF000000, 0.5f);
  mesh->SetTexture(texture);
  x = 410.f;
  y = 250.f;
}

HTEXTURE CStarText::RenderToTexture(const KW::TSmartIPtr<KW::IAnimation, 7>& source, int width, int height) {
  if (!hge) return 0;
  const HTARGET target = hge->Target_Create(width, height, false);
  if (!target) return 0; // nothing to read back: the crawl draws an empty texture
  if (hge->Gfx_BeginScene(target)) {
    hge->Gfx_Clear(0);
    if (source) {
      const int count = source->GetDrawableCount();
      for (int i = 0; i < count; ++i)
        if (auto drawable = source->GetDrawable(i)) drawable->Render();
    }
    hge->Gfx_EndScene();
  }

  const HTEXTURE result = hge->Texture_Create(width, height);
  const HTEXTURE picture = hge->Target_GetTexture(target);
  if (result && picture) {
    const int w = hge->Texture_GetWidth(result), h = hge->Texture_GetHeight(result);
    const int sourceWidth = hge->Texture_GetWidth(picture), sourceHeight = hge->Texture_GetHeight(picture);
    const DWORD* from = hge->Texture_Lock(picture, true);
    if (from) {
      if (DWORD* to = hge->Texture_Lock(result, false, 0, 0, w, h)) {
        // Each side walks its own rows: a texture may be wider than asked for.
        const int copyWidth = std::min(w, sourceWidth), copyHeight = std::min(h, sourceHeight);
        for (int row = 0; row < copyHeight; ++row)
          for (int col = 0; col < copyWidth; ++col) {
            const DWORD pixel = from[row * sourceWidth + col];
            // The text's brightness (its red) becomes its opacity: the black background turns transparent.
            to[row * w + col] = (pixel & 0x00FFFFFFu) | ((pixel & 0x00FF0000u) << 8);
          }
        hge->Texture_Unlock(result);
      }
      hge->Texture_Unlock(picture);
    }
  }
  hge->Target_Free(target);
  return result;
}

void CStarText::Render() {
  if (!visible || !hge || !mesh) return;
  elapsed += hge->Timer_GetDelta();
  UpdateMesh(elapsed / kPassSeconds);
  mesh->Render(x, y);
}

void CStarText::UpdateMesh(float p) {
  const float b = (1.f - p) * 1150.f;
  const float c = b - (1.f - p) * 800.f - p * 200.f;
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) {
      const float e = static_cast<float>(j) / 16.f;
      const float f = c * (1.f - e) + b * e; // the row's height below the mesh's origin
      const float q = f / 350.f;
      const float g = 100.f * (1.f - q) + 800.f * q; // the row's width: 100 at height 0, 800 at 350
      const float h = g / 16.f;
      mesh->SetDisplacement(i, j, i * h - g / 2.f + h / 2.f, f, HGEDISP_TOPLEFT);
    }
  if (hge) hge->Gfx_SetClipping(0, kBandTop, kScreenWidth, kBandHeight);
  if (b < 0.f) elapsed = 0.f; // past the end of a pass: start again from the bottom
}

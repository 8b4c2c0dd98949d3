// The splash logos: reading the list, loading the pictures, the fades and the centred drawing.
#include "game/app/splash/CSpalshDrawable.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "core/object/AnswerInterface.h"
#include "engine/io/CResourceFile.h"
#include "engine/pictures/Jpeg2000Texture.h"
#include "platform/hgeHandle.h"
#include "platform/hgePngImage.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMaxPictures = 9;
// Without "FadeTime" and "HoldTime" in the section a logo fades in and out over a second and holds for one.
constexpr int kFadeMs = 1000;
constexpr int kHoldMs = 1000;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

} // namespace

CSpalshDrawable::~CSpalshDrawable() { FreePicture(); }

bool CSpalshDrawable::QueryInterface(const int& id, void** out) {
  return KW::AnswerInterface(*this, id, out,
                             {{KW::IID_IBase, static_cast<KW::IBase*>(this)},
                              {KW::IID_IDrawable, static_cast<KW::IDrawable*>(this)}});
}

void CSpalshDrawable::ReadList() {
  hgeHandle hge;
  if (!hge) return;
  hge->System_SetState(HGE_INIFILE, "setting.cfg");
  for (int i = 1; i <= kMaxPictures; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "File%d", i);
    std::string name = hge->Ini_GetString("Splash", key, "");
    if (!name.empty()) pictures.push_back(std::move(name));
  }
  // The fade divides by its time: a millisecond at least.
  fadeMs = static_cast<float>(std::max(1, hge->Ini_GetInt("Splash", "FadeTime", kFadeMs)));
  holdMs = static_cast<float>(std::max(1, hge->Ini_GetInt("Splash", "HoldTime", kHoldMs)));
  next = 0;
  LoadPicture();
}

void CSpalshDrawable::FreePicture() {
  sprite.reset();
  if (texture) {
    hgeHandle hge;
    if (hge) hge->Texture_Free(texture);
  }
  texture = 0;
}

bool CSpalshDrawable::LoadTexture(const std::string& name) {
  hgeHandle hge;
  if (!hge) return false;
  texture = hge->Texture_Load(name.c_str());
  if (!texture && !hgeIsPngName(name)) {
    // Not a picture the engine reads: a JPEG-2000 file without mask, or nothing (skipped without a word). A PNG
    // name is never decoded as anything else.
    KW::HGENS::CResourceFile file(name);
    KW::HGENS::CJpeg2000Image image;
    if (KW::HGENS::DecodeJpeg2000(file, image)) texture = KW::HGENS::CreateTextureFromImage(image);
  }
  if (!texture) return false;
  const float w = static_cast<float>(hge->Texture_GetWidth(texture, true));
  const float h = static_cast<float>(hge->Texture_GetHeight(texture, true));
  sprite = std::make_unique<hgeSprite>(texture, 0.f, 0.f, w, h);
  return true;
}

void CSpalshDrawable::LoadPicture() {
  if (IsListUsedUp()) return;
  FreePicture();
  while (!IsListUsedUp()) {
    if (LoadTexture(pictures[next++])) {
      phase = FADE_IN;
      break;
    }
  }
  level = 0.f;
  if (sprite) sprite->SetColor(hgeColor(0.f, 0.f, 0.f, 1.f).GetHWColor());
}

void CSpalshDrawable::Update(float ms) {
  const bool skip = KW::GetKeyset()->TakeFlag(KW::GAMEKEY_SELECT);
  switch (phase) {
  case FADE_IN:
    level += ms / fadeMs;
    if (skip) phase = FADE_OUT;
    if (level > 1.f) {
      level = 1.f;
      phase = HOLD;
      holdTimer = holdMs;
    }
    break;
  case HOLD:
    holdTimer -= ms;
    if (holdTimer <= 0.f || skip) phase = FADE_OUT;
    break;
  default:
    level -= ms / fadeMs;
    if (skip) level = -0.1f;
    if (level < 0.f) {
      level = 0.f;
      LoadPicture();
    }
    break;
  }
  // Never transparent: the fade darkens the picture towards the black of the cleared screen.
  if (sprite) sprite->SetColor(hgeColor(level, level, level, 1.f).GetHWColor());
}

void CSpalshDrawable::Render() {
  if (!sprite) return;
  hgeHandle hge;
  if (!hge) return;
  hge->Gfx_Clear(0);
  const int w = static_cast<int>(sprite->GetWidth()), h = static_cast<int>(sprite->GetHeight());
  sprite->Render(static_cast<float>((kScreenWidth - w) / 2), static_cast<float>((kScreenHeight - h) / 2));
}

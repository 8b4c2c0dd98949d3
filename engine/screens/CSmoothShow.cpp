// The cross-fade transition.
#include "engine/screens/CSmoothShow.h"

#include "core/input/CGameProperties.h"
#include "engine/screens/CGameManager.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

// Fades the old screen out over the new one: Start draws the old scene once into a render target,
// Update lowers the snapshot's alpha, and RenderOverlay draws it on top. The restore event cuts
// the fade short through Finish, so the constructor subscribes and the destructor unsubscribes.
CSmoothShow::CSmoothShow() {
  hgeHandle hge;
  if (hge) hge->System_Log("CSmoothShow::CSmoothShow()");
  restoreDelegate = CreateDelegate(this, &CSmoothShow::Finish);
  CGameManager::GetInstance()->GetRestoreEvent().Subscribe(restoreDelegate);
}

CSmoothShow::~CSmoothShow() {
  // The manager may already be gone at exit; then so is its list.
  if (CGameManager* manager = CGameManager::Peek()) RemoveDelegate(manager->GetRestoreEvent(), restoreDelegate);
  hgeHandle hge;
  if (hge) {
    hge->System_Log("CSmoothShow::~CSmoothShow()");
    if (target) hge->Target_Free(target);
  }
}

void CSmoothShow::Start(THolder<IScene> scene, float ms) {
  duration = remaining = ms;
  hgeHandle hge;
  if (!hge) return;
  THolder<CGameProperties> properties = GetGameProperties();
  const int width = properties->width;
  const int height = properties->height;
  // Start may be called again on the same object, so the earlier target and the sprite on its
  // texture are released first.
  if (target) hge->Target_Free(target);
  snapshot.reset();
  target = hge->Target_Create(width, height, false);
  HTEXTURE texture = target ? hge->Target_GetTexture(target) : 0;
  if (!texture) {
    // An empty target would flash whatever the texture holds over the new screen.
    hge->System_Log("CSmoothShow: can't create a %dx%d render target, transition skipped", width, height);
    remaining = 0.f;
    return;
  }
  hge->Gfx_BeginScene(target);
  if (scene) scene->Render();
  hge->Gfx_EndScene();
  snapshot = std::make_unique<hgeSprite>(texture, 0.f, 0.f, static_cast<float>(width), static_cast<float>(height));
  ApplyAlpha();
}

void CSmoothShow::Update(float* dt) {
  remaining -= *dt;
  // Kept at zero or above, because a negative value cannot be converted to the unsigned alpha.
  if (remaining < 0.f) remaining = 0.f;
  ApplyAlpha();
}

void CSmoothShow::ApplyAlpha() {
  if (!snapshot) return;
  // With a duration of 500 and 125 left, 255 * 125 / 500 is 63.75, cut to 63. A zero duration
  // gives alpha 0 instead of a division by zero.
  const DWORD alpha = duration > 0.f ? static_cast<DWORD>(255.f * remaining / duration) : 0u;
  snapshot->SetColor((snapshot->GetColor() & 0x00FFFFFFu) | (alpha << 24));
}

void CSmoothShow::BeginRender() {
  hgeHandle hge;
  if (hge) hge->Gfx_BeginScene(0);
}

void CSmoothShow::RenderOverlay() {
  if (!IsFinished() && snapshot) snapshot->Render(0.f, 0.f);
}

} // namespace KW::HGENS

// The particle child.
#include "engine/scene/CParticle.h"

#include "core/drawables/IScene.h"
#include "core/object/AnswerInterface.h"
#include "engine/resources/CResource.h"
#include "engine/scene/CParamModifier.h"
#include "engine/scene/CScene.h"
#include "engine/scene/ChildUpdate.h"
#include "platform/hgeHandle.h"

#include <cstdio>

namespace KW::HGENS {

// Plays a particle system chosen, placed and commanded by the key tracks of its description.
// SetObjectData attaches the tracks; Update then loads a system whenever the particle or sprite id
// changes, and otherwise passes on changed commands and blend modes. After Detach the tracks are
// no longer read, but Update keeps stepping the system so that its living particles can finish.
// Constructing the object enters it in the particle list.
CParticle::CParticle() { RegisterParticle(this); }

bool CParticle::QueryInterface(const int& id, void** out) {
  return AnswerInterface(*this, id, out,
                         {{IID_IBase, static_cast<IBase*>(static_cast<IDrawable*>(this))},
                          {IID_IObjectAnimation, static_cast<IObjectAnimation*>(this)},
                          {IID_IDrawable, static_cast<IDrawable*>(this)},
                          {IID_IParticle, static_cast<IParticle*>(this)}});
}

void CParticle::SetObjectData(const THolder<IObjectData>& newData) {
  const THolder<IObjectData> given = newData;
  blend.Reset();
  offset.Reset();
  particleId.Reset();
  spriteId.Reset();
  layer.Reset();
  opaque.Reset();
  command.Reset();
  data = THolder<IParticleObjectData>(dynamic_cast<IParticleObjectData*>(given.Get()));
  modifier.Reset();
  if (!data) return;
  blend.AttachKeys(data->GetBlendKeys());
  offset.AttachKeys(data->GetOffsetKeys());
  particleId.AttachKeys(data->GetIDResourceKeys());
  spriteId.AttachKeys(data->GetSpriteIDKeys());
  layer.AttachKeys(data->GetLayerKeys());
  opaque.AttachKeys(data->GetOpaqueKeys());
  command.AttachKeys(data->GetParticleCommandKeys());
  modifier = CreateParamModifierFor(data->GetParamModifierData());
}

void CParticle::Detach() {
  owner = nullptr;
  // False stops the emission without killing the particles already in flight. The child also stays
  // in its scene, so they are still drawn.
  if (system) system->Stop(false);
}

void CParticle::SetScene(const THolder<IScene>& newScene) {
  const TSmartIPtr<IDrawable, IID_IDrawable> self(static_cast<IDrawable*>(this));
  const THolder<IScene> old = scene;
  scene = newScene;
  // The scene lists this child only while it is visible; a hidden one just remembers its scene for
  // SetVisible.
  if (visible && old) old->RemoveDrawable(self);
  if (visible && scene) scene->AddDrawable(self);
}

void CParticle::SetVisible(bool value) {
  // Without this check, setting the same value twice would add the child to the scene twice.
  if (value == visible) return;
  visible = value;
  if (!scene) return;
  const TSmartIPtr<IDrawable, IID_IDrawable> self(static_cast<IDrawable*>(this));
  if (visible) scene->AddDrawable(self);
  else scene->RemoveDrawable(self);
}

void CParticle::LoadSystem() {
  char path[256];
  std::snprintf(path, sizeof path, "Particle\\%d.psi", particleId.Value());
  sprite.Reset();
  if (THolder<CResource> resource = CResource::GetInstance()) sprite = resource->GetSprite(spriteId.Value());
  hgeHandle hge;
  // The loaded bytes serve only to show that the file exists; the particle system opens it again
  // by its path.
  void* file = hge ? hge->Resource_Load(path) : nullptr;
  const THolder<CHGESprite> picture = sprite ? sprite->GetSprite() : THolder<CHGESprite>();
  // The old system goes even when the new one cannot be built, so its particles vanish at once.
  system.Reset();
  if (picture && file) {
    ApplyBlend();
    // Centres the hot spot, so that a particle is placed and turned about its middle: (16, 16) for
    // a 32 x 32 picture.
    picture->SetHotSpot(picture->GetWidth() / 2.f, picture->GetHeight() / 2.f);
    // The system gets a bare pointer to the picture, so the sprite member must hold it for as long
    // as the system runs.
    system = THolder<CHGEParticleSystem>(new CHGEParticleSystem(path, picture.Get()));
    // A new system has missed earlier commands, so the current one is applied at once.
    if (system->IsLoaded()) ApplyCommand();
    else system.Reset(); // the system has logged why
  }
  if (file) hge->Resource_Free(file);
}

void CParticle::ApplyCommand() {
  if (!system) return;
  switch (Command()) {
  case CommandFire:
    system->Fire();
    break;
  case CommandStop:
    system->Stop(false);
    break;
  case CommandDrop:
    // After a drop, later Fire commands do nothing until a changed particle or sprite id loads a
    // new system.
    system.Reset();
    break;
  default:
    break;
  }
}

void CParticle::ApplyBlend() {
  const THolder<CHGESprite> picture = sprite ? sprite->GetSprite() : THolder<CHGESprite>();
  if (!picture) return;
  // Values 0 and 2 both mean ordinary alpha blending and 1 means additive; others leave the
  // picture's mode as it is.
  switch (blend.Value()) {
  case 0:
  case 2:
    picture->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHABLEND);
    break;
  case 1:
    picture->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
    break;
  default:
    break;
  }
}

bool CParticle::Update(const float&) {
  // Keeps the object alive to the end of the step, even if its other holders let go during it.
  const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> keep(static_cast<IObjectAnimation*>(this));
  if (!IsDetached()) {
    UpdateChildTracks(*this, owner, world, *this, blend, offset, particleId, layer, opaque, spriteId, command);
    // LoadSystem applies the blend mode and the command itself, so changes to them in the same
    // step need no separate handling.
    if (particleId.IsChanged() || spriteId.IsChanged()) {
      LoadSystem();
    } else if (system) {
      ApplyParamModifier(modifier.Get(), world, false);
      if (command.IsChanged()) ApplyCommand();
      if (blend.IsChanged()) ApplyBlend();
    }
  }
  if (!system) return true;
  if ((world.dirty & CTransform::DirtyLayer) && scene) scene->RequestSort();

  // Particles born in this step carry the opacity of the moment; the description itself stays as it was.
  hgeParticleSystemInfo& info = system->info;
  // With a start alpha of 0.8 and an opacity of 0.5, newborn particles get 0.4. Without the saved
  // values the next step would begin from 0.4 and give 0.2.
  const float startAlpha = info.colColorStart.a, endAlpha = info.colColorEnd.a;
  info.colColorStart.a *= world.opacity;
  info.colColorEnd.a *= world.opacity;
  // Moving comes before the update, so that particles born in this step start from the new
  // position.
  system->MoveTo(world.x, world.y, moveParticles);
  hgeHandle hge;
  // The step length is the engine's frame time, not the method's argument; without the engine the
  // system stands still.
  system->Update(hge ? hge->Timer_GetDelta() : 0.f);
  info.colColorStart.a = startAlpha;
  info.colColorEnd.a = endAlpha;
  return true;
}

void CParticle::Render() {
  if (system) system->Render();
}

CRect CParticle::GetBoundingRect() {
  if (!system) return CRect();
  hgeRect box;
  system->GetBoundingBox(&box);
  return RoundBox(box);
}

} // namespace KW::HGENS

// The particle child: runs one engine particle system, and outlives its owner until its last particle has died.
#pragma once

#include "core/animation/CObjectAnimationAbstract.h"
#include "core/animation/IPropertiesTransform.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/IParamModifier.h"
#include "core/drawables/IParticle.h"
#include "core/drawables/IParticleObjectData.h"
#include "core/drawables/IScene.h"
#include "engine/pictures/IImage.h"
#include "engine/scene/CHGEParticleSystem.h"

namespace KW::HGENS {

class CParticle : public CObjectAnimationAbstract<THolder<IParticleObjectData>>,
                  public IParticle,
                  public IDrawable,
                  public CRefCount,
                  public IPropertiesTransform {
public:
  // Commands of the ParticleCommand track; before its first key the command is Stop.
  enum : int { CommandFire = 1, CommandStop = 2, CommandDrop = 3 };

  // Joins the process-wide particle list.
  CParticle();

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  // IObjectAnimation
  void SetObjectData(const THolder<IObjectData>& data) override;
  void Detach() override;
  bool Update(const float& dt) override;

  // IParticle
  bool IsDetached() override { return owner == nullptr; }
  // Without a system there is nothing left to wait for, so a detached object leaves the particle list.
  bool HasLiveParticles() override { return system && system->GetParticlesAlive() > 0; }
  void SetMoveParticles(bool move) override { moveParticles = move; }

  // IDrawable
  void Render() override;
  int GetLayer() override { return world.layer; }
  CRect GetBoundingRect() override;
  THolder<IScene> GetScene() override { return scene; }
  bool IsVisible() override { return visible; }
  void SetScene(const THolder<IScene>& scene) override;
  void SetVisible(bool value) override;

  // IPropertiesTransform
  const COffsetTrack* GetOffsetTrack() const override { return &offset; }
  const CHotspotTrack* GetHotspotTrack() const override { return nullptr; }
  const CLayerTrack* GetLayerTrack() const override { return &layer; }
  const COpaqueTrack* GetOpaqueTrack() const override { return &opaque; }
  const CRotateTrack* GetRotateTrack() const override { return nullptr; }
  const CScaleTrack* GetScaleTrack() const override { return nullptr; }

  const THolder<CHGEParticleSystem>& GetSystem() const { return system; }

private:
  int Command() const { return command.Value(); }
  void LoadSystem();
  void ApplyCommand();
  void ApplyBlend();

  THolder<IParamModifier> modifier;
  bool visible = true;
  THolder<IScene> scene;
  CBlendTrack blend;
  COffsetTrack offset;
  CIDResourceTrack particleId;
  CIDResourceTrack spriteId;
  CLayerTrack layer;
  COpaqueTrack opaque;
  TParamTrack<TParticleCommandKey> command;
  CTransform world;
  THolder<CHGEParticleSystem> system;
  THolder<IImage> sprite;
  bool moveParticles = false;
};

} // namespace KW::HGENS

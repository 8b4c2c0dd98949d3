// The base of drawable children: ten keyed tracks on the owner's clock, world transform, scene membership and
// substitution animations started by the command track.
#pragma once

#include "core/animation/CCommandSubst.h"
#include "core/animation/CObjectAnimationAbstract.h"
#include "core/animation/IPropertiesTransform.h"
#include "core/animation/ISubstitutedContainer.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/IDrawableObjectData.h"
#include "core/object/CRefCount.h"

#include <vector>

namespace KW {

using CCommandSubstTrack = TParamTrack<TCommandSubstKey>;

// Gathers the state a concrete drawable works from: tracks are held as protected members beside
// one world transform, and a derived class supplies Render and GetBoundingRect. Queries about the
// current result, such as GetLayer, read the world transform, while the track getters expose the
// keyed values behind it. GetWorldTransform hands out that same transform by mutable reference, so
// a change made through it shows at once in GetLayer.
class CDrawableAbstract : public CObjectAnimationAbstract<THolder<IDrawableObjectData>>,
                          public IDrawable,
                          public ISubstitutedContainer,
                          public IPropertiesTransform,
                          public CRefCount {
public:
  ~CDrawableAbstract() override;

  KW_IBASE_FORWARD_REFCOUNT
  // Answers 0, 1, 3 and 4; a derived class adds its own ids and asks this one for the rest.
  bool QueryInterface(const int& id, void** out) override;

  // IObjectAnimation
  void SetObjectData(const THolder<IObjectData>& newData) override;
  // Also overrides IDrawable::Detach, so a caller that holds just the drawable interface reaches
  // the same code.
  void Detach() override;
  bool Update(const float& dt) override;

  // IDrawable (Render and GetBoundingRect are the derived class's)
  int GetLayer() override { return world.layer; }
  // Returned by value: the caller's holder does not follow a later SetScene.
  THolder<IScene> GetScene() override { return scene; }
  bool IsVisible() override { return visible; }
  void SetScene(const THolder<IScene>& newScene) override;
  void SetVisible(bool value) override;

  // ISubstitutedContainer
  bool AddSubstitution(const std::string& module, const std::string& name) override;
  CAnimationHandle GetSubstitution(int index) override;
  CAnimationHandle FindSubstitution(const std::string& name) override;
  CTransform& GetWorldTransform() override { return world; }
  bool RemoveSubstitution(const std::string& name) override;

  // IPropertiesTransform
  const COffsetTrack* GetOffsetTrack() const override { return &offset; }
  // Like the other transform getters, this gives the address of a member, so it is never null and
  // is valid only while the drawable lives.
  const CHotspotTrack* GetHotspotTrack() const override { return &hotspot; }
  const CLayerTrack* GetLayerTrack() const override { return &layer; }
  const COpaqueTrack* GetOpaqueTrack() const override { return &opaque; }
  const CRotateTrack* GetRotateTrack() const override { return &rotate; }
  const CScaleTrack* GetScaleTrack() const override { return &scale; }

  // These four tracks are not part of IPropertiesTransform, so a caller needs this class itself to
  // read them.
  const CBlendTrack& GetBlendTrack() const { return blend; }
  const CColorTrack& GetColorTrack() const { return color; }
  const CIDResourceTrack& GetIDResourceTrack() const { return idResource; }
  const CCommandSubstTrack& GetCommandTrack() const { return command; }

protected:
  CDrawableAbstract() = default;

  CBlendTrack blend;
  CColorTrack color;
  COffsetTrack offset;
  CHotspotTrack hotspot;
  CIDResourceTrack idResource;
  CLayerTrack layer;
  COpaqueTrack opaque;
  CRotateTrack rotate;
  CScaleTrack scale;
  CCommandSubstTrack command;
  CTransform world;
  std::vector<CAnimationHandle> substitutions;
  // Starts true, so a new drawable reports itself visible before any SetVisible call.
  bool visible = true;
  THolder<IScene> scene;

private:
  void ResetTracks();
  void UpdateTracks(float t);
  void ClearTrackChanges();
  void DisposeSubstitutions();
  void BuildCommandKeys(IDrawableObjectData& source);
  void RunCommand();
  // The template has no body here, so it can be instantiated only where its definition is visible.
  template <class F> void ForEachSubstitution(F f);
};

} // namespace KW

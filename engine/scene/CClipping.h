// The clipping child: restricts drawing to a rectangle for the drawables drawn after it in the scene.
#pragma once

#include "core/animation/CObjectAnimationAbstract.h"
#include "core/animation/IPropertiesTransform.h"
#include "core/drawables/IClippingObjectData.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/IParamModifier.h"
#include "core/drawables/IScene.h"

namespace KW::HGENS {

class CClipping : public CObjectAnimationAbstract<THolder<IClippingObjectData>>,
                  public IDrawable,
                  public IPropertiesTransform,
                  public CRefCount {
public:
  CClipping() = default;

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  // IObjectAnimation
  void SetObjectData(const THolder<IObjectData>& data) override;
  void Detach() override;
  bool Update(const float& dt) override;

  // IDrawable
  void Render() override;
  int GetLayer() override { return world.layer; }
  CRect GetBoundingRect() override { return clip; }
  THolder<IScene> GetScene() override { return scene; }
  bool IsVisible() override { return visible; }
  void SetScene(const THolder<IScene>& scene) override;
  void SetVisible(bool value) override { visible = value; }

  // IPropertiesTransform
  const COffsetTrack* GetOffsetTrack() const override { return &offset; }
  const CHotspotTrack* GetHotspotTrack() const override { return &hotspot; }
  const CLayerTrack* GetLayerTrack() const override { return &layer; }
  const COpaqueTrack* GetOpaqueTrack() const override { return nullptr; }
  const CRotateTrack* GetRotateTrack() const override { return nullptr; }
  const CScaleTrack* GetScaleTrack() const override { return &scale; }

private:
  THolder<IParamModifier> modifier;
  COffsetTrack offset;
  CHotspotTrack hotspot;
  CLayerTrack layer;
  CScaleTrack scale;
  CRect clip;
  THolder<IScene> scene;
  bool visible = true;
  CTransform world;
};

// The clip rectangle of a box at (x, y) of w x h pixels with its hot spot in ten-thousandths, cut to the screen
// of sw x sh: all 0 when it misses the screen, and never narrower or lower than one pixel.
CRect ClipToScreen(float x, float y, float w, float h, const TPoint<float>& hotspot, int sw, int sh);

} // namespace KW::HGENS

// The clipping child.
#include "engine/scene/CClipping.h"

#include "core/drawables/IScene.h"
#include "core/input/CGameProperties.h"
#include "core/object/AnswerInterface.h"
#include "engine/scene/CParamModifier.h"
#include "engine/scene/ChildUpdate.h"
#include "platform/hgeHandle.h"

#include <algorithm>

namespace KW::HGENS {

// Turns the keyed offset, hot spot, layer and scale of a clipping description into a screen
// rectangle, and sets it as the engine's clipping when the scene renders this child. SetObjectData
// attaches the tracks, Update computes the world values and from them the rectangle, and Render
// only hands over the last result. Detach takes the child out of its scene.
bool CClipping::QueryInterface(const int& id, void** out) {
  return AnswerInterface(*this, id, out,
                         {{IID_IBase, static_cast<IBase*>(static_cast<IDrawable*>(this))},
                          {IID_IObjectAnimation, static_cast<IObjectAnimation*>(this)},
                          {IID_IDrawable, static_cast<IDrawable*>(this)}});
}

void CClipping::SetObjectData(const THolder<IObjectData>& newData) {
  // This copy keeps the description alive through the resets, even if the caller's holder changes
  // meanwhile.
  const THolder<IObjectData> given = newData;
  offset.Reset();
  hotspot.Reset();
  layer.Reset();
  scale.Reset();
  // A description of another kind leaves data empty, and the child keeps its freshly reset tracks.
  data = THolder<IClippingObjectData>(dynamic_cast<IClippingObjectData*>(given.Get()));
  modifier.Reset();
  if (!data) return;
  offset.AttachKeys(data->GetOffsetKeys());
  hotspot.AttachKeys(data->GetHotspotKeys());
  layer.AttachKeys(data->GetLayerKeys());
  scale.AttachKeys(data->GetScaleKeys());
  modifier = CreateParamModifierFor(data->GetParamModifierData());
}

void CClipping::Detach() {
  owner = nullptr;
  SetScene(THolder<IScene>());
}

void CClipping::SetScene(const THolder<IScene>& newScene) {
  // Holds a reference during the move, since the old scene may let go of the last other one.
  const TSmartIPtr<IDrawable, IID_IDrawable> self(static_cast<IDrawable*>(this));
  const THolder<IScene> old = scene;
  scene = newScene;
  if (old) old->RemoveDrawable(self);
  if (scene) scene->AddDrawable(self);
}

CRect ClipToScreen(float x, float y, float w, float h, const TPoint<float>& hotspot, int sw, int sh) {
  // With x 100, w 200 and a hot spot of 5000, hx is 100 and the box spans 0 to 200.
  const float hx = hotspot.x * w / 10000.f, hy = hotspot.y * h / 10000.f;
  const int left = TruncPixel(x - hx), top = TruncPixel(y - hy);
  CRect r{left, top, left + TruncPixel(w), top + TruncPixel(h)};
  const CRect screen{0, 0, sw, sh};
  const CRect cut{std::max(r.left, screen.left), std::max(r.top, screen.top), std::min(r.right, screen.right),
                  std::min(r.bottom, screen.bottom)};
  r = r.IsEmpty() || cut.IsEmpty() ? CRect() : cut;
  // HGE takes a clipping width or height of 0 as a request for the whole screen, so an empty
  // result grows to one pixel: a box off the screen ends as (0, 0, 1, 1).
  if (r.right - r.left <= 0) r.right += 1;
  if (r.bottom - r.top <= 0) r.bottom += 1;
  return r;
}

bool CClipping::Update(const float&) {
  const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> keep(static_cast<IObjectAnimation*>(this));
  UpdateChildTracks(*this, owner, world, *this, offset, hotspot, layer, scale);
  ApplyParamModifier(modifier.Get(), world, false);
  const CGameProperties* screen = CGameProperties::GetInstance();
  // The modifier has to run before this, as the rectangle is taken from world. A scale of 1 stands
  // for 100 pixels, so 2.5 gives a box 250 wide.
  clip = ClipToScreen(world.x, world.y, world.scaleX * 100.f, world.scaleY * 100.f, hotspot.Value(), screen->width,
                      screen->height);
  return true;
}

void CClipping::Render() {
  // A hidden clipping child leaves the rectangle set before it in force.
  if (!visible) return;
  hgeHandle hge;
  if (hge) hge->Gfx_SetClipping(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
}

} // namespace KW::HGENS

// What animations and drawables need of the scene they live in; the engine layer's scene implements it.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/object/CRefCount.h"
#include "core/object/TDelegate.h"
#include "core/object/TEventList.h"
#include "core/object/THolder.h"
#include "core/object/TSmartIPtr.h"

#include <string>

namespace KW {

class IDrawable;

class IScene : public CRefCount {
public:
  using DrawableHandle = TSmartIPtr<IDrawable, IID_IDrawable>;
  // Per-frame hooks that get the frame time in ms.
  using CUpdaterEvent = TEventList<IDelegate1<bool, float*>>;

  virtual void AddAnimation(const CAnimationHandle& animation) = 0;
  virtual void AddDrawable(const DrawableHandle& drawable) = 0;
  // A new animation from the resource description, in this scene and not played; empty for an unknown name.
  virtual CAnimationHandle CreateAnimation(const std::string& name) = 0;
  // The same, placed, played (removed when finished) and delayed (hidden during the delay).
  virtual CAnimationHandle CreateAnimation(const std::string& name, float x, float y, const std::string& part,
                                           int repeats, float delay) = 0;
  virtual CAnimationHandle CreateAnimation(const std::string& name, const TPoint<float>& position,
                                           const std::string& part, int repeats, float delay) = 0;
  virtual void Render() = 0;
  virtual void SortDrawables() = 0;
  virtual void RemoveAnimation(const CAnimationHandle& animation) = 0;
  virtual void RemoveDrawable(const DrawableHandle& drawable) = 0;
  virtual bool Update(float* dt) = 0;
  virtual void Clear() = 0;
  virtual void PauseSounds() = 0;
  virtual void ResumeSounds() = 0;
  virtual void StopSounds() = 0;
  virtual void SetUpdateEnabled(bool enabled) = 0;
  virtual void RequestSort() = 0;
  virtual void SetRenderEnabled(bool enabled) = 0;
  virtual CUpdaterEvent& GetUpdaters() = 0;
  virtual THolder<CRefCount>& GetAttachment() = 0;
  virtual void SetAttachment(const THolder<CRefCount>& attachment) = 0;
};

} // namespace KW

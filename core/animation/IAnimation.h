// A playable, nestable animation: named parts, repeats, speed, delay, children, a parent, a scene, OnFinish.
#pragma once

#include "core/animation/CTransform.h"
#include "core/object/CRect.h"
#include "core/object/IBase.h"
#include "core/object/TDelegate.h"
#include "core/object/TEventList.h"
#include "core/object/THolder.h"
#include "core/object/TPoint.h"
#include "core/object/TSmartIPtr.h"

#include <string>

namespace KW {

class IAnimationData;
class IDrawable;
class IObjectAnimation;
class IScene;
class ISubstitutedContainer;
class IAnimation;

using CAnimationHandle = TSmartIPtr<IAnimation, IID_IAnimation>;
using CAnimationFinishDelegate = IDelegate1<void, CAnimationHandle>;
using CAnimationFinishEvent = TEventList<CAnimationFinishDelegate>;

class IAnimation : public virtual IBase {
public:
  using ObjectHandle = TSmartIPtr<IObjectAnimation, IID_IObjectAnimation>;
  using DrawableHandle = TSmartIPtr<IDrawable, IID_IDrawable>;
  using ParentHandle = TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer>;

  // Files the child under drawables (it offers IDrawable) or sounds (it offers ISound); false otherwise.
  virtual bool AddChild(const ObjectHandle& child) = 0;
  // Recomputes the world transform under the parent and evaluates every child at the current time.
  virtual void Refresh() = 0;
  // Detaches and drops all children, leaves the scene, drops the parent.
  virtual void Clear() = 0;
  // As Clear, but drops the scene without telling it (for a scene that clears itself).
  virtual void Dispose() = 0;
  virtual bool IsVisible() = 0;
  virtual THolder<IAnimationData> GetAnimationData() = 0;
  virtual CAnimationFinishEvent& GetOnFinish() = 0;
  virtual const float& GetTime() = 0;
  virtual int GetDrawableCount() = 0;
  // The index must be below GetDrawableCount.
  virtual DrawableHandle GetDrawable(int index) = 0;
  virtual DrawableHandle FindDrawable(const std::string& name) = 0;
  virtual const float& GetEnd() = 0;
  virtual int GetLayer() = 0;
  // The data's name, or null without data.
  virtual const char* GetName() = 0;
  // Drawables are searched before sounds.
  virtual ObjectHandle FindObject(const std::string& name) = 0;
  // The text of the named text child, or null.
  virtual const wchar_t* GetChildText(const std::string& name) = 0;
  virtual TPoint<float> GetPosition() = 0;
  virtual const float& GetOpacity() = 0;
  virtual CRect GetBoundingRect() = 0;
  virtual float GetRotation() = 0;
  virtual TPoint<float> GetScale() = 0;
  virtual THolder<IScene> GetScene() = 0;
  virtual const float& GetStart() = 0;
  virtual CTransform& GetWorldTransform() = 0;
  virtual CTransform& GetTransform() = 0;
  virtual ParentHandle GetParent() = 0;
  virtual bool IsRemoveRequested() = 0;
  virtual bool IsFinished() = 0;
  // Repeats 0 takes the part's own count; -1 plays forever. False (and a still frame) for an unknown part.
  virtual bool Play(const std::string& part, int repeats, bool removeWhenFinished) = 0;
  virtual bool PlayAndRefresh(const std::string& part, int repeats, bool removeWhenFinished) = 0;
  virtual bool RemoveChild(const ObjectHandle& child) = 0;
  // A still frame at time t.
  virtual void ShowFrame(float t) = 0;
  virtual void ResumeSounds() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetAnimationData(const THolder<IAnimationData>& data) = 0;
  // Only for t > 0: for t ms the animation waits; then its visibility flips.
  virtual void SetDelay(float t, bool hideDuringDelay) = 0;
  virtual void PlayUntil(float t) = 0;
  virtual void HideOnFinish() = 0;
  virtual void SetLayer(int layer) = 0;
  virtual void SetMoveParticles(bool move) = 0;
  virtual void SetChildVisible(const std::string& name, bool visible) = 0;
  virtual void SetPosition(float x, float y) = 0;
  virtual void SetPosition(const TPoint<float>& p) = 0;
  virtual void SetX(float x) = 0;
  virtual void SetY(float y) = 0;
  virtual bool SetChildNumber(const std::string& name, int number) = 0;
  virtual bool SetChildText(const std::string& name, const std::wstring& text) = 0;
  virtual void SetOpacity(float opacity) = 0;
  virtual void Stop() = 0;
  // Makes the current pass the last.
  virtual void FinishLoop() = 0;
  virtual void SetRotation(float rotation) = 0;
  virtual void SetScale(float x, float y) = 0;
  virtual void SetScaleX(float x) = 0;
  virtual void SetScaleY(float y) = 0;
  virtual void SetDrawablesScene(const THolder<IScene>& scene) = 0;
  virtual void PlayFrom(float t) = 0;
  virtual void StopSounds() = 0;
  virtual void SetSpeed(float speed) = 0;
  // takeWorldAsLocal: the current world values become offsets from the new parent; otherwise the
  // animation keeps its place on screen.
  virtual void SetParent(const ParentHandle& parent, bool takeWorldAsLocal) = 0;
  virtual void SetScene(const THolder<IScene>& scene) = 0;
  virtual void SetDrawablesVisible(bool visible) = 0;
  virtual void PauseSounds() = 0;
  // Advances the animation by dt ms; false when it asks to be removed from its scene.
  virtual bool Update(const float& dt) = 0;
};

// Takes a picture out of its scene and lets it go: a picture only hidden would stay in the scene.
inline void ClearPicture(CAnimationHandle& picture) {
  if (picture) picture->Clear();
  picture.Reset();
}

} // namespace KW

// The timeline player behind everything that moves: plays one animation description's named parts.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/animation/IAnimationData.h"
#include "core/animation/IObjectAnimation.h"
#include "core/animation/ISubstitutedContainer.h"
#include "core/object/CRefCount.h"

#include <vector>

namespace KW {

// Holds the playback state of one animation description: a time window with a current time in
// milliseconds, the passes left, a delay and the placement on screen. The inline getters answer
// straight from these fields, so they show the last state written. Children sit in two lists,
// drawables and sounds, through counted handles, while a child points back to its owner with a
// plain pointer; they must therefore be detached before the lists go. Placement is read from
// world, with local beside it for the time a parent is set.
class CAnimationObject : public IAnimation, public CRefCount {
public:
  // A new animation without data, already held once.
  static CAnimationHandle Create();

  CAnimationObject() = default;
  ~CAnimationObject() override;

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  // A child's SetOwner calls this after storing its owner pointer, so the link back is already in
  // place when the child arrives here.
  bool AddChild(const ObjectHandle& child) override;
  void Refresh() override;
  void Clear() override;
  void Dispose() override;
  bool IsVisible() override { return visible; }
  THolder<IAnimationData> GetAnimationData() override { return data; }
  CAnimationFinishEvent& GetOnFinish() override { return onFinish; }
  // Returns the field itself, so a kept reference follows later changes and must not outlive the
  // animation.
  const float& GetTime() override { return time; }
  // Counts drawables only; sounds are left out, so this is not the total number of children.
  int GetDrawableCount() override { return static_cast<int>(drawables.size()); }
  DrawableHandle GetDrawable(int index) override;
  DrawableHandle FindDrawable(const std::string& name) override;
  const float& GetEnd() override { return end; }
  int GetLayer() override { return world.layer; }
  const char* GetName() override;
  ObjectHandle FindObject(const std::string& name) override;
  const wchar_t* GetChildText(const std::string& name) override;
  TPoint<float> GetPosition() override { return world.Position(); }
  const float& GetOpacity() override { return world.opacity; }
  CRect GetBoundingRect() override;
  float GetRotation() override { return world.rotation; }
  TPoint<float> GetScale() override { return world.Scale(); }
  THolder<IScene> GetScene() override { return scene; }
  const float& GetStart() override { return start; }
  CTransform& GetWorldTransform() override { return world; }
  // Gives the same record as GetWorldTransform, even under a parent. Writing through the reference
  // bypasses SetField, so the caller has to set the dirty bit too.
  CTransform& GetTransform() override { return world; }
  ParentHandle GetParent() override { return parent; }
  bool IsRemoveRequested() override { return removeRequested; }
  bool IsFinished() override { return finished; }
  bool Play(const std::string& part, int repeats, bool removeWhenFinished) override;
  bool PlayAndRefresh(const std::string& part, int repeats, bool removeWhenFinished) override;
  bool RemoveChild(const ObjectHandle& child) override;
  void ShowFrame(float t) override;
  void ResumeSounds() override;
  void SetVisible(bool value) override;
  void SetAnimationData(const THolder<IAnimationData>& newData) override;
  void SetDelay(float t, bool hideDuringDelay) override;
  void PlayUntil(float t) override;
  void HideOnFinish() override;
  void SetLayer(int layer) override;
  void SetMoveParticles(bool move) override;
  void SetChildVisible(const std::string& name, bool value) override;
  void SetPosition(float x, float y) override;
  void SetPosition(const TPoint<float>& p) override { SetPosition(p.x, p.y); }
  void SetX(float x) override;
  void SetY(float y) override;
  bool SetChildNumber(const std::string& name, int number) override;
  bool SetChildText(const std::string& name, const std::wstring& text) override;
  void SetOpacity(float opacity) override;
  void Stop() override;
  void FinishLoop() override;
  void SetRotation(float rotation) override;
  void SetScale(float x, float y) override;
  void SetScaleX(float x) override;
  void SetScaleY(float y) override;
  void SetDrawablesScene(const THolder<IScene>& newScene) override;
  void PlayFrom(float t) override;
  void StopSounds() override;
  void SetSpeed(float value) override { speed = value; }
  void SetParent(const ParentHandle& newParent, bool takeWorldAsLocal) override;
  void SetScene(const THolder<IScene>& newScene) override;
  void SetDrawablesVisible(bool value) override;
  void PauseSounds() override;
  bool Update(const float& dt) override;

  // These three getters are not part of IAnimation, so they need the concrete type rather than a
  // CAnimationHandle.
  float GetSpeed() const { return speed; }
  int GetRepeatsLeft() const { return repeatsLeft; }
  float GetDelay() const { return delay; }

private:
  void StepClock(float dt);
  void DetachChildren();
  // Takes a handle to match the signature of CAnimationFinishDelegate.
  void HideWhenFinished(CAnimationHandle);
  ObjectHandle FindDrawableObject(const std::string& name);
  const CTransform* ParentWorld() const;
  // Compares before writing: a field and its dirty bit change only on a real change.
  static void SetField(CTransform& t, float CTransform::* field, float value, std::uint8_t bit);

  std::vector<ObjectHandle> drawables;
  std::vector<ObjectHandle> sounds;
  THolder<IAnimationData> data;
  CTransform world;
  CTransform local; // meaningful only while a parent is set
  THolder<IScene> scene;
  // Starts true, so an animation that has never been played already counts as finished.
  bool finished = true;
  bool removeRequested = false;
  bool removeWhenFinished = false;
  bool visible = true;
  // Kept apart from visible: IsVisible reports only that one, whatever this flag says.
  bool drawablesShown = true;
  float start = 0.f;
  float end = 0.f;
  float time = 0.f;
  float speed = 1.f;
  int repeatsLeft = 0; // -1 forever
  // A counted handle, unlike a child's owner pointer: the parent stays alive until Clear, Dispose
  // or SetParent lets it go.
  ParentHandle parent;
  float delay = 0.f;
  CAnimationFinishEvent onFinish;
};

} // namespace KW

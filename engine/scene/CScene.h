// The scene: layer-sorted drawables and running animations of one screen, the process-wide particle list and
// the frame-rate log line.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/IParticle.h"
#include "core/drawables/IScene.h"
#include "engine/scene/TSceneList.h"

namespace KW::HGENS {

using ParticleHandle = TSmartIPtr<IParticle, IID_IParticle>;

class CScene : public IScene {
public:
  CScene() = default;
  ~CScene() override;
  CScene(const CScene&) = delete;
  CScene& operator=(const CScene&) = delete;

  void AddAnimation(const CAnimationHandle& animation) override;
  void AddDrawable(const DrawableHandle& drawable) override;
  CAnimationHandle CreateAnimation(const std::string& name) override;
  CAnimationHandle CreateAnimation(const std::string& name, float x, float y, const std::string& part, int repeats,
                                   float delay) override;
  CAnimationHandle CreateAnimation(const std::string& name, const TPoint<float>& position, const std::string& part,
                                   int repeats, float delay) override;
  void Render() override;
  // A stable sort by layer, lowest first: drawables of one layer keep the order in which they were added.
  void SortDrawables() override;
  void RemoveAnimation(const CAnimationHandle& animation) override;
  void RemoveDrawable(const DrawableHandle& drawable) override;
  bool Update(float* dt) override;
  void Clear() override;
  void PauseSounds() override;
  void ResumeSounds() override;
  void StopSounds() override;
  void SetUpdateEnabled(bool enabled) override { updateEnabled = enabled; }
  void RequestSort() override { resort = true; }
  void SetRenderEnabled(bool enabled) override { renderEnabled = enabled; }
  CUpdaterEvent& GetUpdaters() override { return updaters; }
  THolder<CRefCount>& GetAttachment() override { return attachment; }
  void SetAttachment(const THolder<CRefCount>& value) override { attachment = value; }

  int GetAnimationCount() const { return static_cast<int>(animations.Size()); }
  int GetDrawableCount() const { return static_cast<int>(drawables.Size()); }
  // Calls f with every drawable, in drawing order once the scene has sorted them.
  template <class F> void ForEachDrawable(F&& f) {
    drawables.ForEach([&](const DrawableHandle& d, TSceneList<DrawableHandle>::Entry&) { f(d); });
  }

private:
  template <class F> void ForEachAnimation(F&& f);

  bool resort = true;
  TSceneList<DrawableHandle> drawables;   // in drawing order after a sort
  TSceneList<CAnimationHandle> animations; // in insertion order
  bool updateEnabled = true;
  bool renderEnabled = true;
  CUpdaterEvent updaters;
  THolder<CRefCount> attachment;
};

// A new scene, held once.
THolder<IScene> CreateScene();

// The process-wide particle list: every particle object joins it when it is made; every scene's update keeps the
// detached ones running until their last particle has died; clearing any scene empties it.
void RegisterParticle(IParticle* particle);
void UpdateDetachedParticles(float dt);
void ClearParticleList();
int GetParticleListSize();

} // namespace KW::HGENS

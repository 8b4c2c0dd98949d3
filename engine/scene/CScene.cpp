// The scene: its lists, their update, sort and render, the particle list and the frame-rate statistics.
#include "engine/scene/CScene.h"

#include "core/animation/CAnimationObject.h"
#include "core/animation/IObjectAnimation.h"
#include "engine/resources/CResource.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <vector>

namespace KW::HGENS {
namespace {

// Advances, sorts and draws the animations and drawables of one screen. An enabled Update runs the
// detached particles, the animations, the removal of animations that asked for it, a pending sort
// and the updaters, in that order; Render then draws the drawables in list order. Callbacks may
// add or remove entries at any point, because a walk only marks removed entries and the outermost
// walk erases them at its end. The particle list and the frame statistics belong to the process,
// so every scene feeds the same ones.
TSceneList<ParticleHandle>& Particles() {
  static TSceneList<ParticleHandle> particles;
  return particles;
}

// Shared by every scene.
struct FrameStatistics {
  int frames = 0;
  int fps = 0;
  float milliseconds = 0.f;
};
FrameStatistics statistics;

using DrawableOf = TSmartIPtr<IDrawable, IID_IDrawable>;
using ObjectOf = TSmartIPtr<IObjectAnimation, IID_IObjectAnimation>;

} // namespace

void RegisterParticle(IParticle* particle) {
  ParticleHandle handle(particle);
  // Empty handles stay out, so the walks below can dereference an entry without a test.
  if (handle) Particles().Append(handle);
}

void UpdateDetachedParticles(float dt) {
  Particles().ForEach([dt](ParticleHandle& particle, TSceneList<ParticleHandle>::Entry& entry) {
    if (!particle->IsDetached()) return; // its owner updates it
    if (particle->HasLiveParticles()) {
      if (ObjectOf object{particle.Get()}) object->Update(dt);
      return;
    }
    // The particle lets go of its scene before its entry is marked. The entry itself is erased by
    // ForEach after the walk, and the handle passed in keeps the particle alive until this
    // callback returns.
    if (DrawableOf drawable{particle.Get()}) drawable->SetScene(THolder<IScene>());
    Particles().MarkRemoved(entry);
  });
}

void ClearParticleList() {
  TSceneList<ParticleHandle>& particles = Particles();
  // Marks the entries in a walk instead of clearing the container, so a call from inside another
  // walk of this list leaves that walk's iterator valid.
  particles.ForEach([&particles](ParticleHandle& particle, TSceneList<ParticleHandle>::Entry& entry) {
    if (DrawableOf drawable{particle.Get()}) drawable->SetScene(THolder<IScene>());
    particles.MarkRemoved(entry);
  });
}

int GetParticleListSize() { return static_cast<int>(Particles().Size()); }

THolder<IScene> CreateScene() { return THolder<IScene>(new CScene); }

CScene::~CScene() {
  // Releasing the attachment can run its destructor, which happens here while the updaters and
  // both lists still exist.
  attachment.Reset();
  updaters.Clear();
}

void CScene::AddAnimation(const CAnimationHandle& animation) {
  if (animation) animations.Append(animation);
}

void CScene::AddDrawable(const DrawableHandle& drawable) {
  if (!drawable) return;
  drawables.Append(drawable);
  // The new drawable sits at the end and is drawn last, whatever its layer, until the next sort
  // puts it in place.
  resort = true;
}

void CScene::RemoveAnimation(const CAnimationHandle& animation) { animations.RemoveAll(animation.Get()); }

void CScene::RemoveDrawable(const DrawableHandle& drawable) { drawables.RemoveAll(drawable.Get()); }

CAnimationHandle CScene::CreateAnimation(const std::string& name) {
  // "module.name" looks in that module; a name without a point is looked for in every module.
  const THolder<IAnimationData> data = CResource::GetInstance()->GetAnimationData(name);
  if (!data) return CAnimationHandle();
  CAnimationHandle animation = CAnimationObject::Create();
  animation->SetAnimationData(data);
  const THolder<IScene> self(this);
  animation->SetScene(self);
  animation->SetDrawablesScene(self);
  return animation;
}

CAnimationHandle CScene::CreateAnimation(const std::string& name, float x, float y, const std::string& part,
                                         int repeats, float delay) {
  return CreateAnimation(name, TPoint<float>{x, y}, part, repeats, delay);
}

CAnimationHandle CScene::CreateAnimation(const std::string& name, const TPoint<float>& position,
                                         const std::string& part, int repeats, float delay) {
  CAnimationHandle animation = CreateAnimation(name);
  // An unknown animation name ends here with an empty handle, so callers must test the result.
  if (!animation) return animation;
  animation->SetPosition(position);
  animation->Play(part, repeats, true);
  animation->SetDelay(delay, true);
  return animation;
}

template <class F> void CScene::ForEachAnimation(F&& f) {
  animations.ForEach([&f](CAnimationHandle& a, TSceneList<CAnimationHandle>::Entry&) { f(*a); });
}

void CScene::PauseSounds() {
  ForEachAnimation([](IAnimation& a) { a.PauseSounds(); });
}
void CScene::ResumeSounds() {
  ForEachAnimation([](IAnimation& a) { a.ResumeSounds(); });
}
void CScene::StopSounds() {
  ForEachAnimation([](IAnimation& a) { a.StopSounds(); });
}

void CScene::SortDrawables() {
  if (drawables.Walking()) {
    resort = true; // a callback of the walk asked for it: sort after the walk
    return;
  }
  // Removed entries go first, so that their handles take no part in the sort; erasing is allowed
  // because no walk is running.
  drawables.Purge();
  auto& entries = drawables.Entries();
  if (entries.size() < 2) return;
  std::vector<std::pair<int, DrawableHandle>> byLayer;
  byLayer.reserve(entries.size());
  // Each layer is read once, before its handle is moved: std::move is only a cast, and the move
  // itself happens when the pair is built.
  for (auto& e : entries) byLayer.emplace_back(e.handle->GetLayer(), std::move(e.handle));
  const auto lower = [](const auto& a, const auto& b) { return a.first < b.first; };
  // Layers 2, 0, 2, 1 become 0, 1, 2, 2, with the first 2 still ahead of the second. A list
  // already in order skips the sort.
  if (!std::is_sorted(byLayer.begin(), byLayer.end(), lower))
    std::stable_sort(byLayer.begin(), byLayer.end(), lower);
  auto it = entries.begin();
  // Only handles change places; the list nodes stay, and there are as many pairs as entries.
  for (auto& [layer, handle] : byLayer) (it++)->handle = std::move(handle);
}

bool CScene::Update(float* dt) {
  const float ms = dt ? *dt : 0.f;
  if (updateEnabled) {
    // A scene can lose its last outside reference in a callback of its own animations.
    const THolder<IScene> keep(this);
    UpdateDetachedParticles(ms);
    ForEachAnimation([ms](IAnimation& a) { a.Update(ms); });
    // A second walk, so no animation is disposed while the update walk is still under way. Marking
    // before Dispose means that a RemoveAnimation call made from it finds nothing left to do.
    animations.ForEach([this](CAnimationHandle& a, TSceneList<CAnimationHandle>::Entry& entry) {
      if (!a->IsRemoveRequested()) return;
      animations.MarkRemoved(entry);
      a->Dispose();
    });
    if (resort) {
      // Cleared before the call, since SortDrawables sets it again when it has to put the sort
      // off.
      resort = false;
      SortDrawables();
    }
    // Updaters get a pointer to a copy, so a value they write reaches neither the caller nor the
    // statistics.
    float copy = ms;
    updaters.Call(&copy);
  }

  // Counted even while updating is disabled. Frames and time grow together, so several scenes in
  // one frame do not raise the rate.
  ++statistics.frames;
  statistics.milliseconds += ms;
  if (statistics.milliseconds > 5000.f) {
    // 300 updates over 5010 ms give 300 / 5.01 = 59.8, cut to 59. A single update of 6000 ms gives
    // 0, which is not logged.
    const int fps = static_cast<int>(static_cast<float>(statistics.frames) / (statistics.milliseconds / 1000.f));
    statistics = FrameStatistics{0, fps, 0.f};
    hgeHandle hge;
    if (fps != 0 && hge)
      hge->System_Log("FPS:%d\t, AnimationCount %d, DrawableCount %d", fps, GetAnimationCount(),
                      GetDrawableCount());
  }
  return true;
}

void CScene::Render() {
  if (renderEnabled)
    drawables.ForEach([](DrawableHandle& d, TSceneList<DrawableHandle>::Entry&) { d->Render(); });
  hgeHandle hge;
  // A zero size gives the engine its full clipping area back, undoing what a drawable set; this
  // runs even when rendering is disabled.
  if (hge) hge->Gfx_SetClipping(0, 0, 0, 0);
}

void CScene::Clear() {
  // Dispose and Detach can release the last outside reference to this scene, which must outlive
  // both walks.
  const THolder<IScene> keep(this);
  ClearParticleList();
  ForEachAnimation([](IAnimation& a) { a.Dispose(); });
  drawables.ForEach([](DrawableHandle& d, TSceneList<DrawableHandle>::Entry&) { d->Detach(); });
}

} // namespace KW::HGENS

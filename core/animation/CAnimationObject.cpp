// The animation object: clock, parts and repeats, children, parent transform and scene membership.
#include "core/animation/CAnimationObject.h"

#include "core/animation/IObjectData.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/IParticle.h"
#include "core/drawables/IScene.h"
#include "core/drawables/ISound.h"
#include "core/drawables/ITextSprite.h"

namespace KW {

namespace {

// Holds a reference for the length of a call whose callbacks may drop the object's last outside holder.
class CKeepAlive {
public:
  // Declare it before the other locals of a method: they die in reverse order, so the Release that
  // may delete the object comes last.
  explicit CKeepAlive(CRefCount* object) : object(object) { object->AddRef(); }
  ~CKeepAlive() { object->Release(); }
  // A copy would release twice for a single AddRef.
  CKeepAlive(const CKeepAlive&) = delete;
  CKeepAlive& operator=(const CKeepAlive&) = delete;

private:
  CRefCount* object;
};

// Calls f on every child, by index and on a held copy, so that a child's callbacks may change the list.
template <class List, class F> void ForEachChild(List& list, F f) {
  // The size is read again on each pass, so children added during the loop are visited too, and a
  // shrinking list can't be overrun.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto child = list[i];
    if (child) f(child);
  }
}

// Children that don't offer the interface are passed over.
template <class I, int ID, class List, class F> void ForEachChildAs(List& list, F f) {
  ForEachChild(list, [&](const auto& child) {
    const TSmartIPtr<I, ID> as(child);
    if (as) f(as);
  });
}

} // namespace

CAnimationHandle CAnimationObject::Create() { return CAnimationHandle(static_cast<IAnimation*>(new CAnimationObject())); }

// The children are detached while the parent, scene and data are still held. DetachChildren takes
// no CKeepAlive of its own, because adding and releasing a reference on an object already being
// destroyed could delete it again.
CAnimationObject::~CAnimationObject() {
  DetachChildren();
  parent.Reset();
  scene.Reset();
  data.Reset();
}

// A successful query adds a reference that the caller has to release; a failed one sets the result
// to null and adds none.
bool CAnimationObject::QueryInterface(const int& id, void** out) {
  if (id == IID_IBase) {
    *out = static_cast<IBase*>(this);
  } else if (id == IID_IAnimation) {
    *out = static_cast<IAnimation*>(this);
  } else {
    *out = nullptr;
    return false;
  }
  CRefCount::AddRef();
  return true;
}

// The drawable test comes first, so an object that is both a drawable and a sound is kept as a
// drawable. Anything else is refused and not stored.
bool CAnimationObject::AddChild(const ObjectHandle& child) {
  if (!child) return false;
  if (TSmartIPtr<IDrawable, IID_IDrawable>(child)) {
    drawables.push_back(child);
    return true;
  }
  if (TSmartIPtr<ISound, IID_ISound>(child)) {
    sounds.push_back(child);
    return true;
  }
  return false;
}

// Removes the first match and returns at once, since the erase has made the iterator invalid. The
// child is off the list before its Detach runs.
bool CAnimationObject::RemoveChild(const ObjectHandle& child) {
  for (auto* list : {&drawables, &sounds}) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (!(*it == child)) continue;
      const ObjectHandle removed = *it; // alive until Detach has run
      list->erase(it);
      removed->Detach();
      return true;
    }
  }
  return false;
}

void CAnimationObject::DetachChildren() {
  // The lists are emptied first, so a child's Detach sees this animation without children.
  std::vector<ObjectHandle> oldDrawables;
  std::vector<ObjectHandle> oldSounds;
  oldDrawables.swap(drawables);
  oldSounds.swap(sounds);
  for (auto& c : oldDrawables) c->Detach();
  for (auto& c : oldSounds) c->Detach();
}

// Null for an animation without a parent; its world transform is then the one the setters write,
// and local isn't used to rebuild it.
const CTransform* CAnimationObject::ParentWorld() const { return parent ? &parent->GetWorldTransform() : nullptr; }

// Brings the transform and the children up to date without moving the clock: the children get a
// step of 0.
void CAnimationObject::Refresh() {
  CKeepAlive keep(this);
  if (const CTransform* p = ParentWorld()) {
    world = local;
    CTransform::Compose(world, *p);
  }
  const float zero = 0.f;
  ForEachChild(drawables, [&](const ObjectHandle& c) { c->Update(zero); });
  ForEachChild(sounds, [&](const ObjectHandle& c) { c->Update(zero); });
}

// Leaves through SetScene, so the scene is told to remove this animation. Dispose drops its scene
// holder without telling the scene. Both keep the animation data.
void CAnimationObject::Clear() {
  CKeepAlive keep(this);
  DetachChildren();
  SetScene(THolder<IScene>());
  parent.Reset();
}

void CAnimationObject::Dispose() {
  CKeepAlive keep(this);
  DetachChildren();
  scene.Reset();
  parent.Reset();
}

IAnimation::DrawableHandle CAnimationObject::GetDrawable(int index) {
  if (index < 0 || index >= GetDrawableCount()) return DrawableHandle();
  return DrawableHandle(drawables[index]);
}

IAnimation::ObjectHandle CAnimationObject::FindDrawableObject(const std::string& name) {
  for (const auto& c : drawables)
    if (c->GetName() == name) return c;
  return ObjectHandle();
}

IAnimation::DrawableHandle CAnimationObject::FindDrawable(const std::string& name) {
  return DrawableHandle(FindDrawableObject(name));
}

const char* CAnimationObject::GetName() { return data ? data->GetName() : nullptr; }

// Drawables are searched first, so a sound with the same name as a drawable can't be found here.
IAnimation::ObjectHandle CAnimationObject::FindObject(const std::string& name) {
  if (ObjectHandle d = FindDrawableObject(name)) return d;
  for (const auto& c : sounds)
    if (c->GetName() == name) return c;
  return ObjectHandle();
}

const wchar_t* CAnimationObject::GetChildText(const std::string& name) {
  const TSmartIPtr<ITextSprite, IID_ITextSprite> text(FindDrawableObject(name));
  return text ? text->GetText().c_str() : nullptr;
}

bool CAnimationObject::SetChildNumber(const std::string& name, int number) {
  const TSmartIPtr<ITextSprite, IID_ITextSprite> text(FindDrawableObject(name));
  if (!text) return false;
  text->SetNumber(number);
  return true;
}

bool CAnimationObject::SetChildText(const std::string& name, const std::wstring& value) {
  const TSmartIPtr<ITextSprite, IID_ITextSprite> text(FindDrawableObject(name));
  if (!text) return false;
  text->SetText(value);
  return true;
}

void CAnimationObject::SetChildVisible(const std::string& name, bool value) {
  if (const DrawableHandle d = FindDrawable(name)) d->SetVisible(value);
}

// Covers the drawables and, for those that contain animations, the bounds of these too, down
// through all levels.
CRect CAnimationObject::GetBoundingRect() {
  CRect bounds;
  ForEachChild(drawables, [&](const ObjectHandle& c) {
    if (const DrawableHandle d{c}) UnionRect(bounds, bounds, d->GetBoundingRect());
    if (const ParentHandle container{c}) {
      // The first empty substitution ends the loop, so the indices must have no gaps.
      for (int i = 0;; ++i) {
        const CAnimationHandle sub = container->GetSubstitution(i);
        if (!sub) break;
        UnionRect(bounds, bounds, sub->GetBoundingRect());
      }
    }
  });
  return bounds;
}

bool CAnimationObject::Play(const std::string& partName, int repeats, bool removeWhenDone) {
  if (!visible) SetVisible(true);
  const THolder<INamedPart> part = data ? data->FindNamedPart(partName.c_str()) : THolder<INamedPart>();
  if (!part) {
    // An unknown part freezes the animation at its current end. The removal flag of the previous
    // Play still applies here, so this can also request removal.
    Stop();
    return false;
  }
  removeWhenFinished = removeWhenDone;
  // 0 takes the part's own repeat count, and -1 repeats without end (see StepClock).
  repeatsLeft = repeats != 0 ? repeats : part->GetRepeats();
  start = part->GetStart();
  end = part->GetEnd() - 1.f; // a part ends one millisecond before the end of its description
  finished = false;
  time = start;
  return true;
}

// Play alone only sets the clock; the children show the new part after the next update, or at once
// through this call.
bool CAnimationObject::PlayAndRefresh(const std::string& part, int repeats, bool removeWhenDone) {
  if (!Play(part, repeats, removeWhenDone)) return false;
  Refresh();
  return true;
}

// Start, end and time become equal, so the clock has nowhere to go. The animation counts as
// running while the children refresh and as finished afterwards. The finish event isn't fired.
void CAnimationObject::ShowFrame(float t) {
  StopSounds();
  start = end = time = t;
  SetVisible(true);
  finished = false;
  Refresh();
  finished = true;
}

// Removal is only requested here; the caller learns of it when Update returns false.
void CAnimationObject::Stop() {
  ShowFrame(end);
  if (removeWhenFinished) removeRequested = true;
}

// Lets the current pass play out: at its end StepClock counts 1 down to 0 and finishes, even if
// the part was repeating endlessly.
void CAnimationObject::FinishLoop() {
  if (repeatsLeft != 0) repeatsLeft = 1;
}

// Goes on from the present time. If t already lies behind it, the next step jumps to t.
void CAnimationObject::PlayUntil(float t) {
  finished = false;
  end = t;
  repeatsLeft = 1;
}

void CAnimationObject::PlayFrom(float t) {
  repeatsLeft = 1;
  finished = false;
  start = time = t;
}

// Marks everything as changed, even if the value is the same, so children recompute their whole
// transform.
void CAnimationObject::SetVisible(bool value) {
  visible = value;
  world.dirty = CTransform::DirtyAll;
  local.dirty = CTransform::DirtyAll;
}

void CAnimationObject::SetAnimationData(const THolder<IAnimationData>& newData) {
  CKeepAlive keep(this);
  const THolder<IAnimationData> given = newData; // newData may be this animation's own holder
  DetachChildren();
  data = given;
  if (data) {
    const int count = data->GetObjectDataCount();
    for (int i = 0; i < count; ++i) {
      const THolder<IObjectData> od = data->GetObjectData(i);
      if (!od) continue;
      const ObjectHandle child = od->CreateObject();
      // The child is given its owner and not put in a list here; joining the lists is left to the
      // child through AddChild.
      if (child) child->SetOwner(CAnimationHandle(static_cast<IAnimation*>(this)));
    }
  }
  SetDrawablesScene(scene);
  start = end = time = 0.f;
  // The new data stays still until a part is played.
  finished = true;
}

// With hiding, the animation is invisible now and appears when the delay runs out. Without it, the
// flip in Update works the other way: visible now, hidden after t. A delay of 0 or less changes
// nothing.
void CAnimationObject::SetDelay(float t, bool hideDuringDelay) {
  if (t <= 0.f) return;
  Refresh();
  delay = t;
  SetVisible(!hideDuringDelay);
}

void CAnimationObject::HideWhenFinished(CAnimationHandle) { SetVisible(false); }

// Stop and ShowFrame don't fire the event, so this hides the animation only when the clock runs
// out by itself.
void CAnimationObject::HideOnFinish() { onFinish += CreateDelegate(this, &CAnimationObject::HideWhenFinished); }

// An equal value leaves the dirty bit alone, which spares the children a recompute.
void CAnimationObject::SetField(CTransform& t, float CTransform::* field, float value, std::uint8_t bit) {
  if (t.*field == value) return;
  t.*field = value;
  t.dirty |= bit;
}

// The setters take world values. Update rebuilds world from local under a parent, so local must be
// changed as well or the value would be lost on the next frame. Layer 12 under a parent at 10 is
// stored as 2.
void CAnimationObject::SetLayer(int layer) {
  if (world.layer != layer) {
    world.layer = layer;
    world.dirty |= CTransform::DirtyLayer;
  }
  if (const CTransform* p = ParentWorld()) {
    const int l = layer - p->layer;
    if (local.layer != l) {
      local.layer = l;
      local.dirty |= CTransform::DirtyLayer;
    }
  }
}

void CAnimationObject::SetPosition(float x, float y) {
  SetX(x);
  SetY(y);
}

void CAnimationObject::SetX(float x) {
  SetField(world, &CTransform::x, x, CTransform::DirtyPosition);
  if (const CTransform* p = ParentWorld()) SetField(local, &CTransform::x, x - p->x, CTransform::DirtyPosition);
}

void CAnimationObject::SetY(float y) {
  SetField(world, &CTransform::y, y, CTransform::DirtyPosition);
  if (const CTransform* p = ParentWorld()) SetField(local, &CTransform::y, y - p->y, CTransform::DirtyPosition);
}

// Opacities multiply, so local is a quotient: 0.4 under a parent at 0.8 is stored as 0.5.
void CAnimationObject::SetOpacity(float opacity) {
  SetField(world, &CTransform::opacity, opacity, CTransform::DirtyOpacity);
  // Under a fully transparent parent the value itself is kept: there is nothing to divide by.
  if (const CTransform* p = ParentWorld())
    SetField(local, &CTransform::opacity, p->opacity != 0.f ? opacity / p->opacity : opacity,
             CTransform::DirtyOpacity);
}

void CAnimationObject::SetRotation(float rotation) {
  SetField(world, &CTransform::rotation, rotation, CTransform::DirtyRotation);
  if (const CTransform* p = ParentWorld())
    SetField(local, &CTransform::rotation, rotation - p->rotation, CTransform::DirtyRotation);
}

void CAnimationObject::SetScale(float x, float y) {
  SetScaleX(x);
  SetScaleY(y);
}

// Scale 3 under a parent at 2 is stored as 1.5; a parent scale of 0 can't be divided by, so x is
// kept.
void CAnimationObject::SetScaleX(float x) {
  SetField(world, &CTransform::scaleX, x, CTransform::DirtyScale);
  if (const CTransform* p = ParentWorld())
    SetField(local, &CTransform::scaleX, p->scaleX != 0.f ? x / p->scaleX : x, CTransform::DirtyScale);
}

void CAnimationObject::SetScaleY(float y) {
  SetField(world, &CTransform::scaleY, y, CTransform::DirtyScale);
  if (const CTransform* p = ParentWorld())
    SetField(local, &CTransform::scaleY, p->scaleY != 0.f ? y / p->scaleY : y, CTransform::DirtyScale);
}

void CAnimationObject::SetMoveParticles(bool move) {
  ForEachChildAs<HGENS::IParticle, IID_IParticle>(drawables, [&](const auto& p) { p->SetMoveParticles(move); });
}

void CAnimationObject::SetDrawablesScene(const THolder<IScene>& newScene) {
  // The argument may be this animation's own scene member, which a child's callback could change
  // during the loop.
  const THolder<IScene> given = newScene;
  ForEachChildAs<IDrawable, IID_IDrawable>(drawables, [&](const auto& d) { d->SetScene(given); });
}

void CAnimationObject::SetDrawablesVisible(bool value) {
  // Compares with the last value sent, not with each drawable, so repeating a value doesn't reach
  // drawables added since.
  if (value == drawablesShown) return;
  drawablesShown = value;
  ForEachChildAs<IDrawable, IID_IDrawable>(drawables, [&](const auto& d) { d->SetVisible(value); });
}

void CAnimationObject::StopSounds() {
  ForEachChildAs<ISound, IID_ISound>(sounds, [](const auto& s) { s->Stop(); });
}
void CAnimationObject::ResumeSounds() {
  ForEachChildAs<ISound, IID_ISound>(sounds, [](const auto& s) { s->Resume(); });
}
void CAnimationObject::PauseSounds() {
  ForEachChildAs<ISound, IID_ISound>(sounds, [](const auto& s) { s->Pause(); });
}

// Either takes the present world values as the offset from the new parent, or keeps the place on
// screen. At x 50, under a plain parent at x 100, the first way moves the animation to 150 on the
// next update; the second stores -50 and it stays put. An empty parent makes it stand alone.
void CAnimationObject::SetParent(const ParentHandle& newParent, bool takeWorldAsLocal) {
  const ParentHandle given = newParent;
  if (takeWorldAsLocal) {
    parent = given;
    local = world;
    return;
  }
  // World is worked out under the old parent first, since it may have moved after the last update.
  if (const CTransform* p = ParentWorld()) {
    world = local;
    CTransform::Compose(world, *p);
  }
  parent = given;
  local = world;
  if (const CTransform* p = ParentWorld()) CTransform::Decompose(local, *p);
}

void CAnimationObject::SetScene(const THolder<IScene>& newScene) {
  if (newScene == scene) return;
  CKeepAlive keep(this);
  const CAnimationHandle self(static_cast<IAnimation*>(this));
  const THolder<IScene> old = scene;
  // The member is set before the scenes are called, so a scene that calls back with the same value
  // is stopped by the first test.
  scene = newScene;
  if (old) old->RemoveAnimation(self);
  if (scene) scene->AddAnimation(self);
}

void CAnimationObject::StepClock(float dt) {
  // Reaching the end and acting on it take two calls. With start 0, end 999 and steps of 16, call
  // 63 stops at 999 and call 64 restarts or finishes.
  if (time != end) {
    time += dt;
    if (end < time) time = end; // the frame that reaches the end still shows it
    return;
  }
  // A count of 2 plays twice: it restarts at 1 and finishes at 0. The value -1 isn't counted down.
  if (repeatsLeft != -1) --repeatsLeft;
  if (repeatsLeft > 0 || repeatsLeft == -1) {
    time = start;
    return;
  }
  // Set before the event, so a handler that calls Play leaves the animation running. The removal
  // flag is read after the event, so that Play can also change it.
  finished = true;
  FireEvent(onFinish, CAnimationHandle(static_cast<IAnimation*>(this)));
  if (removeWhenFinished) removeRequested = true;
}

bool CAnimationObject::Update(const float& dt) {
  // Finish handlers and children may release, clear or replace this animation: it stays alive to the end.
  CKeepAlive keep(this);
  // Copied because the reference may point into something a callback frees.
  const float step = dt;
  // The delay runs in real steps, unaffected by speed, and also counts down while the animation is
  // hidden.
  if (delay > 0.f) {
    delay -= step;
    if (delay <= 0.f) {
      SetVisible(!visible); // the visibility flips when the delay runs out
      world.dirty = 0;
      local.dirty = 0;
      return !removeRequested;
    }
  }
  if (visible) {
    // Speed scales this animation's own clock; the children get the plain step.
    const float scaled = speed * step;
    if (const CTransform* p = ParentWorld()) {
      world = local;
      CTransform::Compose(world, *p);
    }
    if (!finished) {
      StepClock(scaled);
      ForEachChild(drawables, [&](const ObjectHandle& c) { c->Update(step); });
      ForEachChild(sounds, [&](const ObjectHandle& c) { c->Update(step); });
    } else {
      // After the end drawables still get their step, so moving ones go on, but sounds are no
      // longer updated.
      ForEachChild(drawables, [&](const ObjectHandle& c) { c->Update(step); });
    }
  }
  // Cleared last, because the children need the bits during their own update to see what changed.
  world.dirty = 0;
  local.dirty = 0;
  return !removeRequested;
}

} // namespace KW

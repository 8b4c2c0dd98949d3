// The drawable base: tracks, world transform, scene membership, substitutions and their commands.
#include "core/drawables/CDrawableAbstract.h"

#include "core/animation/CAnimationObject.h"
#include "core/animation/IAnimationDataSource.h"
#include "core/drawables/IScene.h"
#include "core/object/Log.h"

namespace KW {

// Evaluates the property tracks at the owner's time, builds the world transform from them, then
// runs commands and updates the nested animations. SetObjectData binds the tracks to the data's
// shared key lists, creates the substitutions and turns command records into keys that point at
// them; Update then drives the result. Scene and visibility changes go to the scene first and then
// down to the substitutions, which are disposed on new data, on Detach and on destruction.
template <class F> void CDrawableAbstract::ForEachSubstitution(F f) {
  // By index on a held copy: a substitution's callbacks may change the list.
  for (std::size_t i = 0; i < substitutions.size(); ++i) {
    const CAnimationHandle sub = substitutions[i];
    if (sub) f(sub);
  }
}

CDrawableAbstract::~CDrawableAbstract() {
  // The list is emptied first, so a callback from Dispose that reaches this object finds no
  // half-disposed substitutions.
  std::vector<CAnimationHandle> subs;
  subs.swap(substitutions);
  for (auto& s : subs) s->Dispose();
}

bool CDrawableAbstract::QueryInterface(const int& id, void** out) {
  switch (id) {
  case IID_IBase:
    *out = static_cast<IBase*>(static_cast<IDrawable*>(this));
    break;
  case IID_IObjectAnimation:
    *out = static_cast<IObjectAnimation*>(this);
    break;
  case IID_IDrawable:
    *out = static_cast<IDrawable*>(this);
    break;
  case IID_ISubstitutedContainer:
    *out = static_cast<ISubstitutedContainer*>(this);
    break;
  default:
    *out = nullptr;
    return false;
  }
  CRefCount::AddRef();
  return true;
}

void CDrawableAbstract::ResetTracks() {
  // Colour and blend too: a drawable given new data must not keep the old data's tint.
  blend.Reset();
  color.Reset();
  offset.Reset();
  hotspot.Reset();
  idResource.Reset();
  layer.Reset();
  opaque.Reset();
  rotate.Reset();
  scale.Reset();
  command.Reset();
}

void CDrawableAbstract::DisposeSubstitutions() {
  ForEachSubstitution([](const CAnimationHandle& s) { s->Dispose(); });
}

void CDrawableAbstract::SetObjectData(const THolder<IObjectData>& newData) {
  const THolder<IObjectData> given = newData;
  ResetTracks();
  DisposeSubstitutions();
  substitutions.clear();
  // Null or data of another kind leaves the drawable with default track values and no
  // substitutions.
  data = THolder<IDrawableObjectData>(dynamic_cast<IDrawableObjectData*>(given.Get()));
  if (!data) return;
  blend.AttachKeys(data->GetBlendKeys());
  color.AttachKeys(data->GetColorKeys());
  offset.AttachKeys(data->GetOffsetKeys());
  hotspot.AttachKeys(data->GetHotspotKeys());
  idResource.AttachKeys(data->GetIDResourceKeys());
  layer.AttachKeys(data->GetLayerKeys());
  opaque.AttachKeys(data->GetOpaqueKeys());
  rotate.AttachKeys(data->GetRotateKeys());
  scale.AttachKeys(data->GetScaleKeys());
  const THolder<IDrawableObjectData> source = data;
  const int count = source->GetSubstitutionCount();
  for (int i = 0; i < count; ++i) {
    const THolder<ISubstAnimationDescription> d = source->GetSubstitution(i);
    if (d) AddSubstitution(d->GetModule(), d->GetName());
  }
  // This comes last because each record is matched by name against the substitutions created just
  // above.
  BuildCommandKeys(*source);
}

void CDrawableAbstract::BuildCommandKeys(IDrawableObjectData& source) {
  const TKeyListHolder<CCommandSubstAnimation> records = source.GetCommandSubstKeys();
  if (!records) return;
  auto& keys = command.MutableKeys();
  for (const CCommandSubstAnimation& r : *records) {
    // A record names a substitution and optionally a part: "door.open" plays part "open" of
    // "door", and plain "door" plays "all". Keys are appended in record order, and the track's
    // search stops at the first key later than the time, so the records must come sorted by time.
    const std::size_t dot = r.text.find('.');
    const std::string container = dot == std::string::npos ? r.text : r.text.substr(0, dot);
    const std::string part = dot == std::string::npos ? std::string("all") : r.text.substr(dot + 1);
    if (r.text.find('#') != std::string::npos) {
      Log("Still No Implement Substituted Included");
      continue;
    }
    const CAnimationHandle target = FindSubstitution(container);
    if (!target) continue;
    target->SetVisible(false); // it shows when the command plays it
    TCommandSubstKey key;
    key.value.animation = target;
    key.value.part = part;
    key.time = r.time;
    keys.push_back(key);
  }
  // The keys were pushed straight into the list; with the total left at 0, a time above 0 would
  // select the last command.
  command.RecomputeTotal();
}

void CDrawableAbstract::Detach() {
  owner = nullptr;
  SetScene(THolder<IScene>());
  DisposeSubstitutions();
}

void CDrawableAbstract::UpdateTracks(float t) {
  blend.Update(t);
  color.Update(t);
  offset.Update(t);
  hotspot.Update(t);
  idResource.Update(t);
  layer.Update(t);
  opaque.Update(t);
  rotate.Update(t);
  scale.Update(t);
  command.Update(t);
}

void CDrawableAbstract::ClearTrackChanges() {
  blend.ClearChanged();
  color.ClearChanged();
  offset.ClearChanged();
  hotspot.ClearChanged();
  idResource.ClearChanged();
  layer.ClearChanged();
  opaque.ClearChanged();
  rotate.ClearChanged();
  scale.ClearChanged();
  command.ClearChanged();
}

void CDrawableAbstract::RunCommand() {
  // The changed flag is set only by the update that enters another key, so a command plays once
  // per entry; index -1 means the time is before the first key.
  if (!command.IsChanged() || !owner || command.GetIndex() < 0) return;
  const TCommandSubstKey& key = command.GetCurrentKey();
  // Commands outside the range being played are skipped. When playing 500 to 900 with commands at
  // 200 and 700, an update at 500 lands on the key at 200, which is ignored; the one at 700 plays
  // when reached.
  if (key.time < owner->GetStart() || key.time > owner->GetEnd()) return;
  const CCommandSubst cmd = key.value; // the played animation's callbacks may change the track
  if (cmd.animation) cmd.animation->Play(cmd.part, 0, false);
}

bool CDrawableAbstract::Update(const float& dt) {
  // The owner's callbacks reached from here may drop this child: it stays alive to the end.
  const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> keep(static_cast<IObjectAnimation*>(this));
  const float t = owner ? owner->GetTime() : 0.f;
  if (enabled) {
    UpdateTracks(t);
  } else {
    // A flag left over from the last enabled update would make RunCommand play the same command
    // again.
    ClearTrackChanges();
  }
  CTransform::FromProperties(world, *this);
  if (owner) CTransform::Compose(world, owner->GetWorldTransform());
  RunCommand();
  ForEachSubstitution([&](const CAnimationHandle& s) { s->Update(dt); });
  // The owner is tested again because callbacks above may have detached this drawable. Its
  // finished state is read after the tracks ran, so the final time is still evaluated before they
  // stop; a restarted owner enables them from the next update.
  if (owner) {
    const bool ownerFinished = owner->IsFinished();
    if (enabled && ownerFinished) SetEnabled(false);
    else if (!enabled && !ownerFinished) SetEnabled(true);
  }
  if ((world.dirty & CTransform::DirtyLayer) && scene) scene->RequestSort();
  return true;
}

void CDrawableAbstract::SetScene(const THolder<IScene>& newScene) {
  const TSmartIPtr<IDrawable, IID_IDrawable> self(static_cast<IDrawable*>(this));
  const THolder<IScene> given = newScene;
  const THolder<IScene> old = scene;
  scene = given;
  // A drawable is listed in its scene only while visible, so a hidden one just remembers the scene
  // and SetVisible adds it later.
  if (visible && old) old->RemoveDrawable(self);
  if (visible && scene) scene->AddDrawable(self);
  ForEachSubstitution([&](const CAnimationHandle& s) { s->SetDrawablesScene(given); });
}

void CDrawableAbstract::SetVisible(bool value) {
  if (value == visible) return;
  const TSmartIPtr<IDrawable, IID_IDrawable> self(static_cast<IDrawable*>(this));
  visible = value;
  if (scene) {
    if (visible) scene->AddDrawable(self);
    else scene->RemoveDrawable(self);
  }
  ForEachSubstitution([&](const CAnimationHandle& s) { s->SetDrawablesVisible(value); });
}

bool CDrawableAbstract::AddSubstitution(const std::string& module, const std::string& name) {
  IAnimationDataSource* source = GetAnimationDataSource();
  if (!source) return false;
  const THolder<IAnimationData> found = source->GetAnimationData(module, name);
  if (!found) return false;
  const CAnimationHandle sub = CAnimationObject::Create();
  substitutions.push_back(sub);
  sub->SetAnimationData(found);
  sub->SetParent(IAnimation::ParentHandle(static_cast<ISubstitutedContainer*>(this)), true);
  sub->SetScene(THolder<IScene>()); // updated by this drawable, not by the scene
  sub->SetDrawablesScene(scene);    // but drawn in it
  sub->Play("all", 0, false);
  return true;
}

CAnimationHandle CDrawableAbstract::GetSubstitution(int index) {
  if (index < 0 || index >= static_cast<int>(substitutions.size())) return CAnimationHandle();
  return substitutions[index];
}

CAnimationHandle CDrawableAbstract::FindSubstitution(const std::string& name) {
  // The first match wins, so a later substitution with the same name can be reached only by index.
  for (const auto& s : substitutions) {
    const char* n = s->GetName();
    if (n && name == n) return s;
  }
  return CAnimationHandle();
}

bool CDrawableAbstract::RemoveSubstitution(const std::string& name) {
  const CAnimationHandle sub = FindSubstitution(name);
  if (!sub) return false;
  // Command keys hold handles to the animation, so they are removed before it is disposed;
  // otherwise a later command could still play it.
  if (command.GetKeys()) {
    auto& keys = command.MutableKeys();
    std::erase_if(keys, [&](const TCommandSubstKey& k) { return k.value.animation == sub; });
    command.RecomputeTotal();
  }
  sub->Dispose();
  std::erase_if(substitutions, [&](const CAnimationHandle& s) { return s == sub; });
  return true;
}

} // namespace KW

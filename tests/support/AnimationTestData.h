// Animation descriptions, drawables, a scene and a data source built in code, for the animation model's tests.
#pragma once

#include "core/animation/CAnimationObject.h"
#include "core/animation/IAnimationData.h"
#include "core/animation/IAnimationDataSource.h"
#include "core/drawables/CDrawableAbstract.h"
#include "core/drawables/IDrawableObjectData.h"
#include "core/drawables/IScene.h"
#include "core/drawables/ISound.h"
#include "core/drawables/ISoundObjectData.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace test {

using namespace KW;

// Stands in for animation descriptions, drawables, sounds, a scene and a data source, so the
// animation model can be tested without loaded files or drawing. A test fills a TestAnimationData
// with parts and drawables, usually through MakeData or TestDataSource::Add. CreateAnimation then
// makes a real CAnimationObject and gives it that description, and each TestDrawableData can make
// a TestDrawable bound to itself. Updates, renders and sound calls end up in public counters that
// the test reads back. Descriptions wrap their own this pointer in a THolder, so they are created
// with new and kept in holders.
class TestNamedPart : public INamedPart {
public:
  TestNamedPart(std::string n, float s, float e, int r) : name(std::move(n)), start(s), end(e), repeats(r) {}
  float GetStart() override { return start; }
  float GetEnd() override { return end; }
  int GetRepeats() override { return repeats; }
  const char* GetName() override { return name.c_str(); }

  std::string name;
  float start, end;
  int repeats;
};

class TestDrawable;

// Describes one drawable element. The getters hand out the public fields as they stand, so a test
// sets up an element by filling its key lists directly.
class TestDrawableData : public IDrawableObjectData {
public:
  explicit TestDrawableData(std::string n) : name(std::move(n)) {}

  // Defined further down, because it creates a TestDrawable and needs that class complete.
  TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CreateObject() override;
  const std::string& GetName() override { return name; }
  TKeyListHolder<TIDResourceKey> GetIDResourceKeys() override { return idResource; }
  // There is no bounds check: i must be at least 0 and below GetSubstitutionCount().
  THolder<ISubstAnimationDescription> GetSubstitution(int i) override { return substitutions[i]; }
  int GetSubstitutionCount() override { return static_cast<int>(substitutions.size()); }
  TKeyListHolder<TColorKey> GetColorKeys() override { return color; }
  TKeyListHolder<TBlendKey> GetBlendKeys() override { return blend; }
  TKeyListHolder<TFlipKey> GetFlipKeys() override { return flip; }
  TKeyListHolder<THotspotKey> GetHotspotKeys() override { return hotspot; }
  TKeyListHolder<TOffsetKey> GetOffsetKeys() override { return offset; }
  TKeyListHolder<TLayerKey> GetLayerKeys() override { return layer; }
  TKeyListHolder<TOpaqueKey> GetOpaqueKeys() override { return opaque; }
  TKeyListHolder<TRotateKey> GetRotateKeys() override { return rotate; }
  TKeyListHolder<TScaleKey> GetScaleKeys() override { return scale; }
  TKeyListHolder<CParamModifierData> GetParamModifierData() override { return modifiers; }
  TKeyListHolder<CCommandSubstAnimation> GetCommandSubstKeys() override { return commands; }

  void AddSubstitution(const std::string& module, const std::string& animation);

  std::string name;
  std::vector<THolder<ISubstAnimationDescription>> substitutions;
  // Every key list is made up front with CreateKeyList, so an element the test leaves alone
  // returns a created list for each kind of key rather than a default holder.
  TKeyListHolder<TIDResourceKey> idResource = CreateKeyList<TIDResourceKey>();
  TKeyListHolder<TColorKey> color = CreateKeyList<TColorKey>();
  TKeyListHolder<TBlendKey> blend = CreateKeyList<TBlendKey>();
  TKeyListHolder<TFlipKey> flip = CreateKeyList<TFlipKey>();
  TKeyListHolder<THotspotKey> hotspot = CreateKeyList<THotspotKey>();
  TKeyListHolder<TOffsetKey> offset = CreateKeyList<TOffsetKey>();
  TKeyListHolder<TLayerKey> layer = CreateKeyList<TLayerKey>();
  TKeyListHolder<TOpaqueKey> opaque = CreateKeyList<TOpaqueKey>();
  TKeyListHolder<TRotateKey> rotate = CreateKeyList<TRotateKey>();
  TKeyListHolder<TScaleKey> scale = CreateKeyList<TScaleKey>();
  TKeyListHolder<CParamModifierData> modifiers = CreateKeyList<CParamModifierData>();
  TKeyListHolder<CCommandSubstAnimation> commands = CreateKeyList<CCommandSubstAnimation>();
};

// A plain pair of module and animation name, the form in which AddSubstitution stores its
// arguments.
class TestSubstDescription : public ISubstAnimationDescription {
public:
  TestSubstDescription(std::string m, std::string n) : module(std::move(m)), name(std::move(n)) {}
  const std::string& GetModule() override { return module; }
  const std::string& GetName() override { return name; }
  std::string module, name;
};

// Appends, so the index for GetSubstitution is the order of the calls: the first pair added is 0,
// the second 1.
inline void TestDrawableData::AddSubstitution(const std::string& module, const std::string& animation) {
  substitutions.push_back(THolder<ISubstAnimationDescription>(new TestSubstDescription(module, animation)));
}

// A drawable that records what it was given instead of drawing.
class TestDrawable : public CDrawableAbstract {
public:
  void Render() override { ++renders; }
  CRect GetBoundingRect() override { return rect; }
  // Notes the step before passing it on to the base class, whose result is returned. The real
  // update logic therefore still runs.
  bool Update(const float& dt) override {
    lastDt = dt;
    ++updates;
    return CDrawableAbstract::Update(dt);
  }
  // Opens the inherited transform to tests by reference, for reading or changing.
  CTransform& World() { return world; }

  CRect rect;
  // Starts at -1 so that a drawable never updated can be told from one updated with a step of 0.
  float lastDt = -1.f;
  int updates = 0;
  int renders = 0;
};

// Creates the child and hands it this description at once, so a caller never gets a TestDrawable
// without its data. Each call makes a new child, and all of them share the one description.
inline TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> TestDrawableData::CreateObject() {
  TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> child(static_cast<IObjectAnimation*>(new TestDrawable()));
  child->SetObjectData(THolder<IObjectData>(this));
  return child;
}

// A sound child that counts the calls it gets.
class TestSound : public CObjectAnimationAbstract<THolder<ISoundObjectData>>, public ISound, public CRefCount {
public:
  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override {
    // The cast names ISound as the path to IBase, so the same base subobject is returned each
    // time.
    if (id == IID_IBase) *out = static_cast<IBase*>(static_cast<ISound*>(this));
    else if (id == IID_IObjectAnimation) *out = static_cast<IObjectAnimation*>(this);
    else if (id == IID_ISound) *out = static_cast<ISound*>(this);
    else {
      *out = nullptr;
      // An unknown id nulls the output and takes no reference, so the caller has nothing to
      // release.
      return false;
    }
    // The pointer handed out carries its own reference, which the receiver must release.
    CRefCount::AddRef();
    return true;
  }
  // The data is ignored: this sound needs no description to count its calls.
  void SetObjectData(const THolder<IObjectData>&) override {}
  void Detach() override { owner = nullptr; }
  // Unlike TestDrawable, this does not call the base class. It records the step and reports true
  // each time.
  bool Update(const float& dt) override {
    lastDt = dt;
    ++updates;
    return true;
  }
  // The four counters are independent and no playing state is kept, so a Resume without an earlier
  // Pause still counts.
  void Play() override { ++plays; }
  void Resume() override { ++resumes; }
  void Stop() override { ++stops; }
  void Pause() override { ++pauses; }

  float lastDt = -1.f;
  int updates = 0, plays = 0, resumes = 0, stops = 0, pauses = 0;
};

class TestAnimationData : public IAnimationData {
public:
  explicit TestAnimationData(std::string n = "test") : name(std::move(n)) {}

  // Each call gives a new animation that refers to this same description, so parts and objects are
  // not copied per animation.
  CAnimationHandle CreateAnimation() override {
    CAnimationHandle a = CAnimationObject::Create();
    a->SetAnimationData(THolder<IAnimationData>(this));
    return a;
  }
  const char* GetName() override { return name.c_str(); }
  // Compares names exactly, case included, in the order they were added. With two parts of the
  // same name the first wins, and no match gives an empty holder. The name must not be null.
  THolder<INamedPart> FindNamedPart(const char* part) override {
    for (auto& p : parts)
      if (p->name == part) return THolder<INamedPart>(p.Get());
    return THolder<INamedPart>();
  }
  // The list holds the concrete type, so the raw pointer is wrapped again in a holder of the
  // interface type. The index is not checked.
  THolder<IObjectData> GetObjectData(int i) override { return THolder<IObjectData>(objects[i].Get()); }
  int GetObjectDataCount() override { return static_cast<int>(objects.size()); }

  // Returns this object so that calls can be chained, as in AddPart("a", 0, 1).AddPart("b", 1, 2).
  TestAnimationData& AddPart(const std::string& part, float start, float end, int repeats = 1) {
    parts.push_back(THolder<TestNamedPart>(new TestNamedPart(part, start, end, repeats)));
    return *this;
  }
  // Returns the new element for the test to fill in. The element lives on the heap, so the
  // reference survives later growth of the list.
  TestDrawableData& AddDrawable(const std::string& element) {
    objects.push_back(THolder<TestDrawableData>(new TestDrawableData(element)));
    return *objects.back();
  }

  std::string name;
  std::vector<THolder<TestNamedPart>> parts;
  std::vector<THolder<TestDrawableData>> objects;
};

inline THolder<TestAnimationData> MakeData(const std::string& name = "test") {
  return THolder<TestAnimationData>(new TestAnimationData(name));
}

// A scene that only keeps its lists.
class TestScene : public IScene {
public:
  // Duplicates are not filtered: a handle added twice is listed twice, and one removal takes out
  // both.
  void AddAnimation(const CAnimationHandle& a) override { animations.push_back(a); }
  void AddDrawable(const DrawableHandle& d) override { drawables.push_back(d); }
  // All three factory overloads return an empty handle. Tests create animations from their data
  // and add them here themselves.
  CAnimationHandle CreateAnimation(const std::string&) override { return {}; }
  CAnimationHandle CreateAnimation(const std::string&, float, float, const std::string&, int, float) override {
    return {};
  }
  CAnimationHandle CreateAnimation(const std::string&, const TPoint<float>&, const std::string&, int, float) override {
    return {};
  }
  void Render() override {}
  void SortDrawables() override {}
  // Only drops the handle. The animation is not disposed, unlike in Clear.
  void RemoveAnimation(const CAnimationHandle& a) override {
    std::erase_if(animations, [&](const CAnimationHandle& x) { return x == a; });
  }
  void RemoveDrawable(const DrawableHandle& d) override {
    std::erase_if(drawables, [&](const DrawableHandle& x) { return x == d; });
  }
  // Updates nothing, so a test has to step its animations itself.
  bool Update(float*) override { return true; }
  void Clear() override {
    // Animations are disposed while their handles are still held, and only then dropped. Drawables
    // are simply released.
    for (auto& a : animations) a->Dispose();
    animations.clear();
    drawables.clear();
  }
  void PauseSounds() override {}
  void ResumeSounds() override {}
  void StopSounds() override {}
  void SetUpdateEnabled(bool) override {}
  void RequestSort() override { ++sortRequests; }
  void SetRenderEnabled(bool) override {}
  CUpdaterEvent& GetUpdaters() override { return updaters; }
  // Returns the field itself, so a caller can also replace the attachment through the reference.
  THolder<CRefCount>& GetAttachment() override { return attachment; }
  void SetAttachment(const THolder<CRefCount>& a) override { attachment = a; }

  // Compares by address, so it tells whether this very object is listed.
  bool HasDrawable(IDrawable* d) const {
    return std::any_of(drawables.begin(), drawables.end(), [&](const DrawableHandle& x) { return x.Get() == d; });
  }

  std::vector<CAnimationHandle> animations;
  std::vector<DrawableHandle> drawables;
  int sortRequests = 0;
  CUpdaterEvent updaters;
  THolder<CRefCount> attachment;
};

// Serves animation data by module and name while it lives.
class TestDataSource : public IAnimationDataSource {
public:
  // Registers itself as the animation data source on construction. The destructor sets null rather
  // than an earlier source, so sources should not overlap in a test.
  TestDataSource() { SetAnimationDataSource(this); }
  ~TestDataSource() override { SetAnimationDataSource(nullptr); }

  THolder<IAnimationData> GetAnimationData(const std::string& module, const std::string& name) override {
    // Module and name are joined with a dot: "Hero" and "walk" are looked up as "Hero.walk". An
    // unknown pair gives an empty holder.
    auto it = data.find(module + "." + name);
    return it == data.end() ? THolder<IAnimationData>() : THolder<IAnimationData>(it->second.Get());
  }
  // Stores new, empty data and returns it for filling. Adding the same pair again replaces the
  // earlier data. The data's own name leaves out the module, so "Hero.walk" is called "walk".
  TestAnimationData& Add(const std::string& module, const std::string& name) {
    auto& d = data[module + "." + name];
    d = MakeData(name);
    return *d;
  }

  std::map<std::string, THolder<TestAnimationData>> data;
};

// The drawable child of an animation at an index, as the test class.
inline TestDrawable* DrawableAt(IAnimation& a, int i) {
  // Gives null when the child is of another class, so a test should check the result before using
  // it.
  return dynamic_cast<TestDrawable*>(a.GetDrawable(i).Get());
}

} // namespace test

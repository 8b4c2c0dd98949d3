// Test doubles for the board's pictures, scene, board and sounds: they record what cells and chips ask of them.
#pragma once

#include "core/animation/CAnimationObject.h"
#include "core/drawables/IScene.h"
#include "game/field/chips/CCell.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/IFieldBoard.h"
#include "game/field/moves/CFlyObject.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// An animation without a description that records the parts it is asked to play and the texts it is given.
class FakeAnimation : public KW::CAnimationObject {
public:
  explicit FakeAnimation(std::string pictureName, float endTime = 400.f) : name(std::move(pictureName)), end(endTime) {}

  // Only records, so no part actually runs. The part names pile up in order, while the repeats and
  // the removal flag are those of the latest call.
  bool Play(const std::string& part, int repeats, bool removeWhenFinished) override {
    played.push_back(part);
    lastRepeats = repeats;
    removeWhenDone = removeWhenFinished;
    return true;
  }
  void Stop() override { ++stops; }
  // Counts the call and still passes it on to the base class, unlike the other recording overrides
  // here.
  void Clear() override {
    ++clears;
    KW::CAnimationObject::Clear();
  }
  void SetDelay(float t, bool hide) override {
    delay = t;
    hiddenDuringDelay = hide;
  }
  void FinishLoop() override { ++finishLoops; }
  void SetSpeed(float s) override { speed = s; }
  bool SetChildText(const std::string& child, const std::wstring& text) override {
    texts[child] = text;
    return true;
  }
  // Hands out a reference to the member, so a test can change end and later readers see the new
  // value.
  const float& GetEnd() override { return end; }
  // Lets a test end the animation as a scene would.
  void Finish() { KW::FireEvent(GetOnFinish(), KW::CAnimationHandle(this)); }

  std::string name;
  float end;
  std::vector<std::string> played;
  int lastRepeats = 0;
  bool removeWhenDone = false;
  int stops = 0, clears = 0, finishLoops = 0;
  float delay = 0.f;
  bool hiddenDuringDelay = false;
  float speed = 1.f;
  std::map<std::string, std::wstring> texts;
};

// A scene that makes a FakeAnimation for every name (or only for the names it knows) and keeps them.
class FakeScene : public KW::IScene {
public:
  // An empty known set accepts every name. Once it has entries, any other name gives an empty
  // handle and leaves no trace in created or byName.
  KW::CAnimationHandle CreateAnimation(const std::string& name) override {
    if (!known.empty() && !known.count(name)) return KW::CAnimationHandle();
    FakeAnimation* a = new FakeAnimation(name);
    created.push_back(KW::CAnimationHandle(a));
    byName[name].push_back(a);
    return created.back();
  }
  // An unknown name returns before anything is set on the picture. A delay of 0 is not passed on,
  // so hiddenDuringDelay stays false unless a real delay was asked for.
  KW::CAnimationHandle CreateAnimation(const std::string& name, float x, float y, const std::string& part, int repeats,
                                       float delay) override {
    KW::CAnimationHandle a = CreateAnimation(name);
    if (!a) return a;
    a->SetPosition(x, y);
    a->Play(part, repeats, true);
    if (delay > 0.f) a->SetDelay(delay, true);
    return a;
  }
  KW::CAnimationHandle CreateAnimation(const std::string& name, const KW::TPoint<float>& p, const std::string& part,
                                       int repeats, float delay) override {
    return CreateAnimation(name, p.x, p.y, part, repeats, delay);
  }
  void AddAnimation(const KW::CAnimationHandle&) override {}
  void AddDrawable(const DrawableHandle&) override {}
  void Render() override {}
  void SortDrawables() override {}
  // Removal is ignored, as is Clear, so Count gives the pictures made so far under a name, not
  // those still on show.
  void RemoveAnimation(const KW::CAnimationHandle&) override {}
  void RemoveDrawable(const DrawableHandle&) override {}
  bool Update(float*) override { return true; }
  void Clear() override {}
  void PauseSounds() override {}
  void ResumeSounds() override {}
  void StopSounds() override {}
  void SetUpdateEnabled(bool) override {}
  void RequestSort() override {}
  void SetRenderEnabled(bool) override {}
  CUpdaterEvent& GetUpdaters() override { return updaters; }
  KW::THolder<KW::CRefCount>& GetAttachment() override { return attachment; }
  void SetAttachment(const KW::THolder<KW::CRefCount>& a) override { attachment = a; }

  // The last picture made under a name, or null.
  FakeAnimation* Last(const std::string& name) const {
    // A lookup with find adds no entry for an unknown name, which operator[] would do and a const
    // method could not.
    auto it = byName.find(name);
    return it == byName.end() || it->second.empty() ? nullptr : it->second.back();
  }
  int Count(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? 0 : static_cast<int>(it->second.size());
  }

  std::set<std::string> known;
  // These handles keep the animations alive for the raw pointers in byName, so emptying this list
  // alone could leave that map dangling.
  std::vector<KW::CAnimationHandle> created;
  std::map<std::string, std::vector<FakeAnimation*>> byName;
  CUpdaterEvent updaters;
  KW::THolder<KW::CRefCount> attachment;
};

struct RecordingBoard : IFieldBoard {
  // A cell that the test has not put into cells comes back as an empty holder, which stands for a
  // hole or the outside of the board.
  KW::THolder<CCell> GetCellAt(const KW::TPoint<int>& at) override {
    auto it = cells.find({at.x, at.y});
    return it == cells.end() ? KW::THolder<CCell>() : it->second;
  }
  // Fly objects are kept but not run; a test that wants movement has to update them itself.
  void AddFlyObject(const KW::THolder<CFlyObject>& fly) override { flies.push_back(fly); }
  void HitChipBySegment(const KW::TPoint<int>& cell) override { hits.push_back(cell); }

  std::map<std::pair<int, int>, KW::THolder<CCell>> cells;
  std::vector<KW::THolder<CFlyObject>> flies;
  std::vector<KW::TPoint<int>> hits;
};

struct RecordingSounds : IFieldSounds {
  struct Request {
    std::string name;
    int count;
    float delay, interval;
    // Compares all four members, the two times exactly, so an expected delay must be the same
    // float and not merely close.
    bool operator==(const Request&) const = default;
  };
  void Play(const std::string& name, int count, float delay, float interval) override {
    requests.push_back({name, count, delay, interval});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (const auto& r : requests) n.push_back(r.name);
    return n;
  }
  std::vector<Request> requests;
};

// Installs a fresh scene, board and sound recorder in the field context, and zeroes its counts.
struct FieldFixture {
  FieldFixture() {
    CFieldContext& c = CFieldContext::Instance();
    c.ResetForLevel();
    scene = KW::THolder<FakeScene>(new FakeScene());
    // The context and the fixture hold the same scene; the fixture keeps the FakeScene type so
    // that tests can reach its records.
    c.scene = KW::THolder<KW::IScene>(scene.Get());
    c.board = &board;
    c.sounds = &sounds;
  }
  // The context points at members of this fixture, so the pointers must be cleared before those
  // members go. In a derived fixture, its own members, such as a field, are destroyed before this
  // runs and still find the context set up.
  ~FieldFixture() {
    CFieldContext& c = CFieldContext::Instance();
    // The cells go first, while the scene, the board and the sounds are still in place for
    // anything their release may call.
    board.cells.clear();
    c.scene.Reset();
    c.board = nullptr;
    c.sounds = nullptr;
  }
  KW::THolder<FakeScene> scene;
  RecordingBoard board;
  RecordingSounds sounds;
};

#include "core/animation/IAnimationDataSource.h"

// Records which descriptions are asked for; hands out none, so pictures keep what they show.
struct RecordingDataSource : KW::IAnimationDataSource {
  // Installs itself for the whole program, and the destructor sets null rather than the previous
  // source. Two of these should not overlap, since the end of either one leaves no source
  // installed.
  RecordingDataSource() { KW::SetAnimationDataSource(this); }
  ~RecordingDataSource() override { KW::SetAnimationDataSource(nullptr); }
  KW::THolder<KW::IAnimationData> GetAnimationData(const std::string& module, const std::string& name) override {
    // Module and name are joined by a dot, so "segmental" and "h_h" are recorded as
    // "segmental.h_h".
    requests.push_back(module + "." + name);
    return KW::THolder<KW::IAnimationData>();
  }
  std::vector<std::string> requests;
};

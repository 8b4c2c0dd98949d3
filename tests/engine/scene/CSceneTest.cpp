// The scene: layer order, purging and callbacks that change the lists, clipping reset and the frame-rate line.
#include "engine/scene/CScene.h"

#include "core/animation/CAnimationObject.h"
#include "tests/engine/support/SceneScript.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KW::CAnimationHandle;
using KW::IScene;
using KW::THolder;
using DrawableHandle = KW::IScene::DrawableHandle;

std::vector<std::string> rendered;

// A drawable with a layer that records its draws.
class TestDrawable : public KW::IDrawable, public KW::CRefCount {
public:
  TestDrawable(std::string name, int layer) : name(std::move(name)), layer(layer) {}
  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override {
    if (id != KW::IID_IBase && id != KW::IID_IDrawable) {
      *out = nullptr;
      return false;
    }
    *out = static_cast<KW::IDrawable*>(this);
    AddRef();
    return true;
  }
  void Detach() override { SetScene(THolder<IScene>()); }
  void Render() override { rendered.push_back(name); }
  int GetLayer() override { return layer; }
  KW::CRect GetBoundingRect() override { return {}; }
  THolder<IScene> GetScene() override { return scene; }
  bool IsVisible() override { return true; }
  void SetScene(const THolder<IScene>& s) override {
    const DrawableHandle self(static_cast<KW::IDrawable*>(this));
    const THolder<IScene> old = scene;
    scene = s;
    if (old) old->RemoveDrawable(self);
    if (scene) scene->AddDrawable(self);
  }
  void SetVisible(bool) override {}

  std::string name;
  int layer;
  THolder<IScene> scene;
};

// An animation whose update runs a script and counts; it asks to be removed when told to.
class TestAnimation : public KW::CAnimationObject {
public:
  bool Update(const float&) override {
    ++updates;
    if (onUpdate) onUpdate();
    return !remove;
  }
  bool IsRemoveRequested() override { return remove; }
  void Dispose() override {
    ++disposed;
    if (onDispose) onDispose();
    KW::CAnimationObject::Dispose();
  }
  int updates = 0;
  int disposed = 0;
  bool remove = false;
  std::function<void()> onUpdate, onDispose;
};

THolder<TestAnimation> AddAnimation(const THolder<IScene>& scene) {
  THolder<TestAnimation> a(new TestAnimation);
  a->SetScene(scene);
  return a;
}

THolder<TestDrawable> AddDrawable(const THolder<IScene>& scene, const std::string& name, int layer) {
  THolder<TestDrawable> d(new TestDrawable(name, layer));
  d->SetScene(scene);
  return d;
}

std::vector<std::string> Draw(IScene& scene) {
  rendered.clear();
  scene.Render();
  return rendered;
}

void Step(IScene& scene, float ms = 16.f) { scene.Update(&ms); }

using Names = std::vector<std::string>;

TEST(CScene, SortsStablyByLayerAndAgainWhenALayerChanges) {
  FakeHGE hge;
  const THolder<IScene> scene = KW::HGENS::CreateScene();
  auto a = AddDrawable(scene, "a", 5);
  auto b = AddDrawable(scene, "b", 1);
  auto c = AddDrawable(scene, "c", 5);
  auto d = AddDrawable(scene, "d", 1);
  Step(*scene);
  EXPECT_EQ(Draw(*scene), (Names{"b", "d", "a", "c"}));
  Step(*scene); // equal layers keep their order through later sorts
  EXPECT_EQ(Draw(*scene), (Names{"b", "d", "a", "c"}));

  c->layer = 0; // a drawable drops below its predecessors
  Step(*scene);
  EXPECT_EQ(Draw(*scene), (Names{"b", "d", "a", "c"})) << "no sort without a request";
  scene->RequestSort();
  Step(*scene);
  EXPECT_EQ(Draw(*scene), (Names{"c", "b", "d", "a"}));

  scene->AddDrawable(DrawableHandle(static_cast<KW::IDrawable*>(a.Get()))); // twice: drawn twice
  Step(*scene);
  EXPECT_EQ(Draw(*scene), (Names{"c", "b", "d", "a", "a"}));
  scene->RemoveDrawable(DrawableHandle(static_cast<KW::IDrawable*>(a.Get())));
  EXPECT_EQ(Draw(*scene), (Names{"c", "b", "d"}));
  scene->Clear();
  EXPECT_EQ(Draw(*scene), Names{});
}

TEST(CScene, RenderEndsWithClippingOffAlsoWhenDisabled) {
  FakeHGE hge;
  const THolder<IScene> scene = KW::HGENS::CreateScene();
  auto a = AddDrawable(scene, "a", 0);
  hge.Gfx_SetClipping(10, 10, 5, 5);
  scene->SetRenderEnabled(false);
  EXPECT_EQ(Draw(*scene), Names{});
  EXPECT_EQ(hge.clip, FakeHGE::ClipRect{});
  scene->SetRenderEnabled(true);
  EXPECT_EQ(Draw(*scene), Names{"a"});
  scene->Clear();
}

TEST(CScene, CallbacksThatAddAndRemoveAnimationsKeepTheListsWhole) {
  FakeHGE hge;
  const THolder<IScene> scene = KW::HGENS::CreateScene();
  auto first = AddAnimation(scene);
  auto doomed = AddAnimation(scene);
  auto self = AddAnimation(scene);
  THolder<TestAnimation> born;
  auto drawable = AddDrawable(scene, "x", 0);

  // The first removes a later one and adds a new one; the third asks to go and, when disposed, takes a
  // drawable out of the scene.
  first->onUpdate = [&] {
    if (born) return;
    scene->RemoveAnimation(CAnimationHandle(static_cast<KW::IAnimation*>(doomed.Get())));
    born = AddAnimation(scene);
  };
  self->remove = true;
  self->onDispose = [&] { drawable->SetScene(THolder<IScene>()); };
  Step(*scene);

  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(doomed->updates, 0); // removed before its turn: skipped
  EXPECT_EQ(self->updates, 1);
  EXPECT_EQ(born->updates, 1); // appended during the walk: updated once in the same frame
  EXPECT_EQ(self->disposed, 1);
  EXPECT_EQ(Draw(*scene), Names{});
  EXPECT_EQ(static_cast<KW::HGENS::CScene*>(scene.Get())->GetAnimationCount(), 2);

  Step(*scene);
  EXPECT_EQ(first->updates, 2);
  EXPECT_EQ(self->updates, 1);
  EXPECT_EQ(born->updates, 2);
  scene->Clear();
}

TEST(CScene, AnAnimationThatRemovesItselfInItsUpdateIsUpdatedOnceAndReleased) {
  FakeHGE hge;
  const THolder<IScene> scene = KW::HGENS::CreateScene();
  auto a = AddAnimation(scene);
  int updates = 0;
  TestAnimation* raw = a.Get();
  raw->onUpdate = [raw, &updates] {
    ++updates;
    raw->SetScene(THolder<IScene>());
  };
  a.Reset(); // only the scene holds it now; it is freed at the end of the walk, and nothing touches it after
  Step(*scene);
  Step(*scene);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(static_cast<KW::HGENS::CScene*>(scene.Get())->GetAnimationCount(), 0);
}

TEST(CScene, TheFrameRateLineComesOnlyAfterMoreThanFiveSeconds) {
  FakeHGE hge;
  const THolder<IScene> scene = KW::HGENS::CreateScene();
  // The counters are shared by every scene of the process: one frame past five seconds starts them afresh,
  // whatever earlier tests left in them (that frame's own line, if any, is not this test's).
  float flush = 6000.f;
  scene->Update(&flush);
  hge.logLines.clear();

  auto a = AddAnimation(scene);
  auto d = AddDrawable(scene, "d", 0);
  scene->SetUpdateEnabled(false); // frames still count
  for (int i = 0; i < 250; ++i) Step(*scene, 20.f);
  EXPECT_FALSE(hge.HasLog("FPS:")) << "exactly 5000 ms is not enough";
  EXPECT_EQ(a->updates, 0);
  Step(*scene, 20.f);
  ASSERT_EQ(hge.CountLog("FPS:"), 1);
  EXPECT_TRUE(hge.HasLog("FPS:50\t, AnimationCount 1, DrawableCount 1"));
  for (int i = 0; i < 250; ++i) Step(*scene, 20.f);
  EXPECT_EQ(hge.CountLog("FPS:"), 1);
  scene->Clear();
}

TEST(CScene, CreatesAnimationsByModuleAndNameIntoItself) {
  FakeHGE hge;
  SceneScript::Stage stage(hge, "r.CreateModule(\"main_menu\"); r.CreateAnimationData(\"known\");"
                                "r.AddNamedPart(\"all\", 0, 100, 1);");
  ASSERT_TRUE(stage.loaded);
  auto* impl = static_cast<KW::HGENS::CScene*>(stage.scene.Get());
  EXPECT_FALSE(stage.scene->CreateAnimation("main_menu.missing"));
  EXPECT_FALSE(stage.scene->CreateAnimation("missing", 1.f, 2.f, "all", 1, 0.f));
  EXPECT_TRUE(hge.HasLog("AnimatioData \"missing\" not found"));
  EXPECT_EQ(impl->GetAnimationCount(), 0);
  const CAnimationHandle a = stage.scene->CreateAnimation("main_menu.known");
  ASSERT_TRUE(a);
  EXPECT_EQ(impl->GetAnimationCount(), 1);
  EXPECT_EQ(a->GetScene(), stage.scene);
  EXPECT_TRUE(a->IsFinished()); // not played
  const CAnimationHandle b = stage.scene->CreateAnimation("known", {30.f, 40.f}, "all", 1, 0.f);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetPosition().x, 30.f);
  EXPECT_FALSE(b->IsFinished());
  for (int i = 0; i < 10; ++i) stage.Step(20.f);
  EXPECT_EQ(impl->GetAnimationCount(), 1); // played with remove-when-finished: gone once it ended
}

} // namespace

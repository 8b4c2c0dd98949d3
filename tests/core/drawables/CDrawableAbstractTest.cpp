// Tests of the drawable base: tracks on the owner's clock, scene membership, substitutions and their commands.
#include "tests/support/AnimationTestData.h"

#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

void Frames(IAnimation& a, int n, float dt = 100.f) {
  for (int i = 0; i < n; ++i) a.Update(dt);
}

// An owner with one drawable "box" whose substitution "inner" (module "mod") has the parts "all" and "pulse".
struct Container {
  Container() : data(MakeData("owner")) {
    auto& inner = source.Add("mod", "inner");
    inner.AddPart("all", 0, 500, 1).AddPart("pulse", 100, 200, 1);
    inner.AddDrawable("inner_item");
    data->AddPart("all", 0, 1000, 1);
    box = &data->AddDrawable("box");
    box->AddSubstitution("mod", "inner");
  }
  void Command(float time, const std::string& text) { box->commands->push_back({time, text}); }
  void Build() {
    anim = data->CreateAnimation();
    drawable = DrawableAt(*anim, 0);
    sub = drawable->FindSubstitution("inner");
  }

  TestDataSource source;
  THolder<TestAnimationData> data;
  TestDrawableData* box = nullptr;
  CAnimationHandle anim;
  TestDrawable* drawable = nullptr;
  CAnimationHandle sub;
};

} // namespace

TEST(CDrawableAbstract, TracksFollowTheOwnerAndStopWhenItFinishes) {
  auto data = MakeData();
  data->AddPart("all", 0, 500, 1);
  auto& item = data->AddDrawable("item");
  item.offset->push_back({{0, 0}, KeyLinear, 400.f});
  item.offset->push_back({{40, 80}, KeyHold, 100.f});
  item.layer->push_back({3, KeyHold, 500.f});
  const CAnimationHandle anim = data->CreateAnimation();
  anim->SetPosition(100.f, 50.f);
  anim->Play("all", 1, false);
  TestDrawable* d = DrawableAt(*anim, 0);

  Frames(*anim, 2);
  EXPECT_FLOAT_EQ(d->World().x, 120.f); // owner time 200: offset (20, 40) under the owner at (100, 50)
  EXPECT_FLOAT_EQ(d->World().y, 90.f);
  EXPECT_EQ(d->GetLayer(), 3);

  Frames(*anim, 10); // finished, and the drawable is disabled one frame later
  EXPECT_TRUE(anim->IsFinished());
  EXPECT_FALSE(d->IsEnabled());
  anim->SetPosition(0.f, 0.f);
  anim->GetWorldTransform().x = 0.f;
  Frames(*anim, 1);
  EXPECT_FLOAT_EQ(d->World().y, 80.f); // the last offset is kept while disabled
  anim->Play("all", 1, false);
  Frames(*anim, 2);
  EXPECT_TRUE(d->IsEnabled());
  EXPECT_FLOAT_EQ(d->World().y, 40.f); // enabled in the first frame, evaluated again in the second (time 200)
}

TEST(CDrawableAbstract, SceneMembershipFollowsVisibility) {
  auto data = MakeData();
  data->AddPart("all", 0, 500, 1);
  auto& item = data->AddDrawable("item");
  item.layer->push_back({1, KeyHold, 150.f});
  item.layer->push_back({2, KeyHold, 150.f});
  const CAnimationHandle anim = data->CreateAnimation();
  const THolder<TestScene> scene(new TestScene());
  anim->SetDrawablesScene(THolder<IScene>(scene.Get()));
  TestDrawable* d = DrawableAt(*anim, 0);
  EXPECT_TRUE(scene->HasDrawable(d));
  d->SetVisible(false);
  EXPECT_FALSE(scene->HasDrawable(d));
  anim->SetDrawablesScene(THolder<IScene>(scene.Get())); // an invisible drawable does not join
  EXPECT_FALSE(scene->HasDrawable(d));
  d->SetVisible(true);
  EXPECT_TRUE(scene->HasDrawable(d));
  EXPECT_EQ(scene->drawables.size(), 1u);

  anim->Play("all", 1, false);
  Frames(*anim, 1);
  const int sorts = scene->sortRequests;
  EXPECT_GE(sorts, 1); // the layer went from 0 to 1
  Frames(*anim, 1);
  EXPECT_EQ(scene->sortRequests, sorts + 1); // and from 1 to 2 at 200
  Frames(*anim, 1);
  EXPECT_EQ(scene->sortRequests, sorts + 1);
  anim->Clear();
  EXPECT_TRUE(scene->drawables.empty());
}

TEST(CDrawableAbstract, ColourAndBlendResetWhenTheDataIsReplaced) {
  auto data = MakeData();
  data->AddPart("all", 0, 500, 1);
  auto& tinted = data->AddDrawable("tinted");
  tinted.color->push_back({{1, 0, 0, 1}, KeyHold, 500.f});
  tinted.blend->push_back({1, KeyHold, 500.f});
  const CAnimationHandle anim = data->CreateAnimation();
  anim->Play("all", 1, false);
  Frames(*anim, 1);
  TestDrawable* d = DrawableAt(*anim, 0);
  EXPECT_EQ(d->GetColorTrack().Value(), (hgeColor(1, 0, 0, 1)));
  EXPECT_EQ(d->GetBlendTrack().Value(), 1);

  auto plain = MakeData();
  d->SetObjectData(THolder<IObjectData>(&plain->AddDrawable("plain")));
  Frames(*anim, 1);
  EXPECT_EQ(d->GetColorTrack().Value(), (hgeColor(1, 1, 1, 1)));
  EXPECT_EQ(d->GetBlendTrack().Value(), 0);
  EXPECT_EQ(d->GetName(), "plain");
}

TEST(CDrawableAbstract, SubstitutionFollowsTheDrawable) {
  Container c;
  c.box->offset->push_back({{30, 40}, KeyHold, 1000.f});
  c.Build();
  ASSERT_TRUE(c.sub);
  EXPECT_STREQ(c.sub->GetName(), "inner");
  EXPECT_FALSE(c.sub->IsFinished()); // playing "all"
  EXPECT_FALSE(c.drawable->AddSubstitution("mod", "missing"));
  EXPECT_FALSE(c.drawable->GetSubstitution(1));
  EXPECT_FALSE(c.drawable->GetSubstitution(-1));
  c.anim->SetPosition(100.f, 0.f);
  c.anim->Play("all", 1, false);
  Frames(*c.anim, 2);
  EXPECT_EQ(c.sub->GetTime(), 200.f); // updated by the drawable, not by a scene
  EXPECT_FLOAT_EQ(c.sub->GetPosition().x, 130.f);
  EXPECT_FLOAT_EQ(c.sub->GetPosition().y, 40.f);
  EXPECT_TRUE(c.drawable->RemoveSubstitution("inner"));
  EXPECT_FALSE(c.drawable->FindSubstitution("inner"));
  EXPECT_FALSE(c.drawable->RemoveSubstitution("inner"));
}

TEST(CDrawableAbstract, CommandsStartSubstitutionPartsAtTheirTimes) {
  FakeHGE hge;
  Container c;
  c.Command(300.f, "inner.pulse");
  c.Command(999.f, "inner");        // exactly at the owner's end: fires
  c.Command(1000.f, "inner.pulse"); // beyond the end: never fires
  c.Command(400.f, "inner#2.all");  // not supported: skipped with a log line
  c.Command(500.f, "nobody.all");   // names no substitution: skipped
  c.Build();
  EXPECT_TRUE(hge.HasLog("Still No Implement Substituted Included"));
  EXPECT_EQ(c.drawable->GetCommandTrack().GetKeys()->size(), 3u);
  EXPECT_FALSE(c.sub->IsVisible()); // hidden until a command plays it

  c.anim->Play("all", 1, false);
  const struct {
    int frames;
    float subStart;
    bool visible;
  } steps[] = {
      {2, 0.f, false},   // time 200: nothing commanded yet
      {1, 100.f, true},  // time 300: "pulse"
      {6, 100.f, true},  // time 900
      {1, 0.f, true},    // time 999: "all" again
      {5, 0.f, true},    // finished; the key at 1000 never fires
  };
  for (const auto& s : steps) {
    Frames(*c.anim, s.frames);
    EXPECT_EQ(c.sub->GetStart(), s.subStart) << c.anim->GetTime();
    EXPECT_EQ(c.sub->IsVisible(), s.visible) << c.anim->GetTime();
  }

  // Replaying from the start brings the first key back.
  c.anim->Play("all", 1, false);
  Frames(*c.anim, 3);
  EXPECT_EQ(c.sub->GetStart(), 100.f);
}

TEST(CDrawableAbstract, CommandWithoutAPartPlaysAll) {
  Container c;
  c.Command(0.f, "inner");
  c.Build();
  c.anim->Play("all", 1, false);
  Frames(*c.anim, 1);
  EXPECT_TRUE(c.sub->IsVisible());
  EXPECT_EQ(c.sub->GetEnd(), 499.f);
}

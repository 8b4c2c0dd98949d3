// Tests of the animation object: timeline, repeats, speed, delay, parent, scene and finish handlers.
#include "tests/support/AnimationTestData.h"

#include "core/object/CDelay.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Counts finishes and can run one action from inside the finish handler.
struct FinishProbe {
  // The probe is shared by the test body and the handler: Player::Run advances currentFrame,
  // OnFinish reads it, and the checks look at count and frame afterwards.
  int count = 0;
  // Stays -1 until a finish happens, which lets the test tables use -1 for "never finishes".
  int frame = -1;
  int currentFrame = 0;
  std::function<void(const CAnimationHandle&)> action;
  void OnFinish(CAnimationHandle a) {
    ++count;
    // Keeps the frame of the first finish; later finishes raise count alone.
    if (frame < 0) frame = currentFrame;
    if (action) action(a);
  }
};

// An animation with two parts on one timeline, "all" (0 to 1000 ms) and "short" (200 to 400 ms).
// The last reachable time is one less than the part's end, so the checks expect 999 and 399.
struct Player {
  explicit Player(int drawables = 0, int partRepeats = 1) : data(MakeData()) {
    data->AddPart("all", 0, 1000, partRepeats);
    data->AddPart("short", 200, 400, 1);
    for (int i = 0; i < drawables; ++i) data->AddDrawable("item" + std::to_string(i));
    anim = data->CreateAnimation();
    // The delegate is bound to the address of this object's probe, so a Player has to stay where
    // it was constructed.
    anim->GetOnFinish() += CreateDelegate(&probe, &FinishProbe::OnFinish);
  }
  // Runs frames of dt ms; returns the last Update result.
  bool Run(int frames, float dt = 100.f) {
    // With no frames to run, or with the animation already dropped, the result is true.
    bool alive = true;
    for (int i = 0; i < frames; ++i) {
      // Counted before Update, so a handler that runs inside it sees frame numbers starting at 1.
      ++probe.currentFrame;
      if (!anim) break;
      // No reference of the loop's own: a finish handler may drop the last one while Update runs.
      IAnimation* a = anim.Get();
      alive = a->Update(dt);
    }
    return alive;
  }

  THolder<TestAnimationData> data;
  CAnimationHandle anim;
  FinishProbe probe;
};

} // namespace

TEST(CAnimationObject, TimelineAndRepeats) {
  // A repeats value of 0 passed to Play hands the choice to the part's own count, and -1 loops.
  // One pass takes 11 frames, ten to reach 999 and one to process the end, so three passes finish
  // in frame 33 and two in frame 22.
  const struct {
    const char* name;
    int repeats, partRepeats, finishFrame;
  } cases[] = {
      {"once", 1, 1, 11},               // 0..999 in ten frames, the end is processed in the eleventh
      {"three passes", 3, 1, 33},       // a frame for each restart
      {"forever", -1, 1, -1},
      {"part's own count", 0, 2, 22},
      {"part's count 0 loops", 0, 0, -1}, // the first end step turns 0 into -1
  };
  for (const auto& c : cases) {
    Player p(0, c.partRepeats);
    ASSERT_TRUE(p.anim->Play("all", c.repeats, false));
    EXPECT_EQ(p.anim->GetTime(), 0.f);
    EXPECT_EQ(p.anim->GetEnd(), 999.f);
    p.Run(10);
    EXPECT_EQ(p.anim->GetTime(), 999.f) << c.name;
    // Far more frames than the longest finite case needs: a loop that wrongly ends would show up,
    // and so would a second finish report.
    p.Run(200);
    EXPECT_EQ(p.probe.frame, c.finishFrame) << c.name;
    EXPECT_EQ(p.probe.count, c.finishFrame < 0 ? 0 : 1) << c.name;
    EXPECT_EQ(p.anim->IsFinished(), c.finishFrame >= 0) << c.name;
  }
}

TEST(CAnimationObject, FinishLoopEndsAForeverLoopAfterThisPass) {
  Player p;
  p.anim->Play("all", -1, false);
  // Passes cover frames 1-11, 12-22 and 23-33, so frame 25 lies in the third one and the finish is
  // due in frame 33.
  p.Run(25); // in the third pass
  p.anim->FinishLoop();
  p.Run(200);
  EXPECT_EQ(p.probe.frame, 33);
  EXPECT_EQ(p.probe.count, 1);
}

TEST(CAnimationObject, SpeedScalesTheClockButNotTheChildren) {
  Player p(1);
  p.anim->Play("all", 1, false);
  p.anim->SetSpeed(2.f);
  p.Run(1);
  EXPECT_EQ(p.anim->GetTime(), 200.f);
  // The child receives the 100 ms of the frame although the animation's own clock moved by 200.
  EXPECT_EQ(DrawableAt(*p.anim, 0)->lastDt, 100.f);
  p.Run(1, 1000.f); // a frame larger than the rest clamps to the end
  EXPECT_EQ(p.anim->GetTime(), 999.f);
  EXPECT_FALSE(p.anim->IsFinished());
  p.Run(1);
  EXPECT_TRUE(p.anim->IsFinished());
}

TEST(CAnimationObject, Delay) {
  // The flag chooses what the delay does. With true the animation is hidden and its clock waits at
  // 0, then it appears. With false it stays visible and runs, then it is hidden. The frame in
  // which the delay runs out does not move the clock, hence 400 rather than 500 after five frames.
  const struct {
    bool hide;
    bool visibleDuring, visibleAfter;
    float timeAfterDelay; // time after the frame in which the delay ran out
  } cases[] = {{true, false, true, 0.f}, {false, true, false, 400.f}};
  for (const auto& c : cases) {
    Player p;
    p.anim->Play("all", 1, false);
    p.anim->SetDelay(500.f, c.hide);
    EXPECT_EQ(p.anim->IsVisible(), c.visibleDuring);
    p.Run(4);
    EXPECT_EQ(p.anim->IsVisible(), c.visibleDuring);
    p.Run(1);
    EXPECT_EQ(p.anim->IsVisible(), c.visibleAfter);
    EXPECT_EQ(p.anim->GetTime(), c.timeAfterDelay);
    p.Run(1);
    // One more frame tells the two outcomes apart: the shown animation goes from 0 to 100, while
    // the hidden one stands still at 400.
    EXPECT_EQ(p.anim->GetTime(), c.visibleAfter ? c.timeAfterDelay + 100.f : c.timeAfterDelay);
  }
}

TEST(CAnimationObject, PlayStopAndRemoval) {
  Player p;
  // A failed Play leaves the animation finished but does not ask for removal, so Update still
  // returns true.
  EXPECT_FALSE(p.anim->Play("missing", 1, false));
  EXPECT_TRUE(p.anim->IsFinished());
  EXPECT_TRUE(p.Run(1));

  // The last argument asks for removal at the end: once the part is finished, Update returns false
  // and the caller can let go of the animation.
  ASSERT_TRUE(p.anim->Play("short", 1, true));
  EXPECT_EQ(p.anim->GetStart(), 200.f);
  EXPECT_EQ(p.anim->GetEnd(), 399.f);
  // Stop jumps to the last time of the part instead of freezing at the current one.
  p.anim->Stop();
  EXPECT_TRUE(p.anim->IsFinished());
  EXPECT_EQ(p.anim->GetTime(), 399.f);
  EXPECT_FALSE(p.Run(1));

  Player q;
  q.anim->Play("short", 1, true);
  // From 200 the two frames reach 300 and then 399, and the third one processes the end.
  EXPECT_TRUE(q.Run(2));
  EXPECT_FALSE(q.Run(1)); // removal is asked in the frame that finishes
  EXPECT_EQ(q.probe.count, 1);
}

TEST(CAnimationObject, HiddenAnimationKeepsItsTime) {
  Player p;
  p.anim->Play("all", 1, false);
  p.Run(3);
  p.anim->SetVisible(false);
  p.Run(5);
  EXPECT_EQ(p.anim->GetTime(), 300.f);
  // Set before Play on purpose: the request has to survive the start of another part and take
  // effect when that part finishes.
  p.anim->HideOnFinish();
  p.anim->Play("short", 1, false); // playing shows it again
  EXPECT_TRUE(p.anim->IsVisible());
  p.Run(5);
  EXPECT_TRUE(p.anim->IsFinished());
  EXPECT_FALSE(p.anim->IsVisible());
}

TEST(CAnimationObject, ParentKeepsOrTakesThePlace) {
  const TSmartIPtr<IDrawable, IID_IDrawable> holder(static_cast<IDrawable*>(new TestDrawable()));
  auto* parentDrawable = dynamic_cast<TestDrawable*>(holder.Get());
  parentDrawable->World().x = 100.f;
  parentDrawable->World().y = 50.f;
  const IAnimation::ParentHandle parent(holder);
  ASSERT_TRUE(parent);

  // The parent is at (100, 50). With false the animation keeps its place (10, 20) in the world.
  // With true those numbers become an offset from the parent, giving 110 and 70.
  const struct {
    bool takeWorldAsLocal;
    float x, y;
  } cases[] = {{false, 10.f, 20.f}, {true, 110.f, 70.f}};
  for (const auto& c : cases) {
    Player p;
    p.anim->Play("all", 1, false);
    p.anim->SetPosition(10.f, 20.f);
    p.anim->SetParent(parent, c.takeWorldAsLocal);
    p.Run(1);
    EXPECT_FLOAT_EQ(p.anim->GetPosition().x, c.x);
    EXPECT_FLOAT_EQ(p.anim->GetPosition().y, c.y);
    // Both cases share one parent, so the link is cut before this Player goes away.
    p.anim->SetParent(IAnimation::ParentHandle(), false);
  }
}

TEST(CAnimationObject, MovingBetweenTurnedAndScaledParentsKeepsThePlace) {
  const auto makeParent = [](float x, float y, float rotation, float sx, float sy) {
    // The local holder ends with the lambda; the returned handle is what keeps the drawable alive.
    const TSmartIPtr<IDrawable, IID_IDrawable> holder(static_cast<IDrawable*>(new TestDrawable()));
    CTransform& w = dynamic_cast<TestDrawable*>(holder.Get())->World();
    w.x = x;
    w.y = y;
    w.rotation = rotation;
    w.scaleX = sx;
    w.scaleY = sy;
    return IAnimation::ParentHandle(holder);
  };
  // Turned parents with unequal scales on the two axes, so a mistake in the order of scaling and
  // turning, or a mix-up of the axes, moves the result.
  const IAnimation::ParentHandle first = makeParent(100.f, 50.f, 0.7f, 2.f, 3.f);
  const IAnimation::ParentHandle second = makeParent(-30.f, 20.f, -1.1f, 0.5f, 1.5f);
  Player p;
  p.anim->Play("all", 1, false);
  p.anim->SetPosition(10.f, 20.f);
  p.anim->SetScale(1.5f, 0.5f);
  p.anim->SetRotation(0.3f);
  p.anim->SetParent(first, true);
  p.Run(1);
  // A copy, because GetWorldTransform gives access to the live transform, which the following
  // moves recompute.
  const CTransform placed = p.anim->GetWorldTransform();
  // Moves to the second parent and then to none. Each result is compared with the first placement,
  // so errors may not build up over the moves either.
  for (const IAnimation::ParentHandle& next : {second, IAnimation::ParentHandle()}) {
    p.anim->SetParent(next, false);
    p.Run(1);
    const CTransform& w = p.anim->GetWorldTransform();
    EXPECT_NEAR(w.x, placed.x, 1e-3);
    EXPECT_NEAR(w.y, placed.y, 1e-3);
    EXPECT_NEAR(w.rotation, placed.rotation, 1e-5);
    EXPECT_NEAR(w.scaleX, placed.scaleX, 1e-5);
    EXPECT_NEAR(w.scaleY, placed.scaleY, 1e-5);
  }
}

TEST(CAnimationObject, SettersUnderAParentWithZeroScaleOrOpacity) {
  const TSmartIPtr<IDrawable, IID_IDrawable> holder(static_cast<IDrawable*>(new TestDrawable()));
  auto* parentDrawable = dynamic_cast<TestDrawable*>(holder.Get());
  parentDrawable->World().scaleX = 0.f;
  parentDrawable->World().opacity = 0.f;
  Player p;
  p.anim->SetParent(IAnimation::ParentHandle(holder), true);
  // A setter under a parent has to turn a world value into a local one, which would mean dividing
  // by the parent's 0. The result must stay finite, and the parent's 0 then wins for both scale
  // and opacity.
  p.anim->SetScaleX(2.f);
  p.anim->SetOpacity(0.5f);
  p.anim->Play("all", 1, false);
  p.Run(1);
  EXPECT_TRUE(std::isfinite(p.anim->GetScale().x));
  EXPECT_EQ(p.anim->GetScale().x, 0.f);
  EXPECT_EQ(p.anim->GetOpacity(), 0.f);
  p.anim->SetParent(IAnimation::ParentHandle(), false);
}

TEST(CAnimationObject, ChildrenScenesAndNames) {
  Player p(2);
  const THolder<TestScene> scene(new TestScene());
  // SetScene registers the animation itself and SetDrawablesScene its children, which is why the
  // two lists are checked separately.
  p.anim->SetScene(THolder<IScene>(scene.Get()));
  p.anim->SetDrawablesScene(THolder<IScene>(scene.Get()));
  EXPECT_EQ(scene->animations.size(), 1u);
  EXPECT_EQ(scene->drawables.size(), 2u);
  EXPECT_EQ(p.anim->GetDrawableCount(), 2);
  EXPECT_STREQ(p.anim->GetName(), "test");
  EXPECT_TRUE(p.anim->FindDrawable("item1"));
  EXPECT_FALSE(p.anim->FindDrawable("Item1"));
  EXPECT_FALSE(p.anim->SetChildText("item0", L"x")); // not a text child
  EXPECT_EQ(p.anim->GetChildText("item0"), nullptr);

  DrawableAt(*p.anim, 0)->rect = CRect{10, 10, 20, 20};
  DrawableAt(*p.anim, 1)->rect = CRect{30, 5, 40, 15};
  // The union of both children: left 10 and bottom 20 come from the first, top 5 and right 40 from
  // the second.
  EXPECT_EQ(p.anim->GetBoundingRect(), (CRect{10, 5, 40, 20}));

  // Hiding a child takes it out of the scene's list, while it remains a child of the animation
  // until Clear.
  p.anim->SetChildVisible("item0", false);
  EXPECT_EQ(scene->drawables.size(), 1u);
  p.anim->Clear();
  EXPECT_EQ(p.anim->GetDrawableCount(), 0);
  EXPECT_TRUE(scene->animations.empty());
  EXPECT_TRUE(scene->drawables.empty());
}

TEST(CAnimationObject, FinishHandlersMayDropClearOrReplaceTheAnimation) {
  const struct {
    const char* name;
    std::function<void(Player&, const CAnimationHandle&)> action;
  } cases[] = {
      {"release", [](Player& p, const CAnimationHandle&) { p.anim.Reset(); }},
      {"clear", [](Player&, const CAnimationHandle& a) { a->Clear(); }},
      {"replace data",
       [](Player& p, const CAnimationHandle& a) {
         auto other = MakeData("other");
         other->AddPart("all", 0, 100);
         other->AddDrawable("x");
         a->SetAnimationData(THolder<IAnimationData>(other.Get()));
         a->Play("all", 1, false);
         // Without this, a later finish would replace the data again.
         p.probe.action = nullptr;
       }},
      {"replay", [](Player&, const CAnimationHandle& a) { a->Play("all", 1, true); }},
  };
  for (const auto& c : cases) {
    Player p(3);
    Player* self = &p;
    p.probe.action = [self, &c](const CAnimationHandle& a) { c.action(*self, a); };
    p.anim->Play("short", 1, false);
    // The handle goes out to a local and back, so p.anim ends as the test's own single handle and
    // "release" gives up that last one from inside Update.
    CAnimationHandle a = p.anim;
    p.anim.Reset();
    p.anim = a;
    a.Reset();
    p.Run(30); // under the sanitizers, a use after free here fails the test
    // Just a lower bound, because "replay" starts a new pass from its handler and can finish
    // several times in 30 frames.
    EXPECT_EQ(p.probe.count >= 1, true) << c.name;
  }
}

TEST(CAnimationObject, FinishHandlerChangesChildren) {
  Player p(3);
  // Removes and adds a child while the owner is inside Update. "short" finishes in frame 3, so the
  // remaining two of the five frames run over the changed children: three, less "item0", plus
  // "new".
  p.probe.action = [&p](const CAnimationHandle& a) {
    a->RemoveChild(IAnimation::ObjectHandle(a->GetDrawable(0)));
    auto extra = MakeData();
    const auto child = extra->AddDrawable("new").CreateObject();
    child->SetOwner(a);
    // Has to be the last statement: clearing the function destroys this closure together with its
    // captured reference.
    p.probe.action = nullptr;
  };
  p.anim->Play("short", 1, false);
  p.Run(5);
  EXPECT_EQ(p.probe.count, 1);
  EXPECT_EQ(p.anim->GetDrawableCount(), 3);
  EXPECT_TRUE(p.anim->FindDrawable("new"));
  EXPECT_FALSE(p.anim->FindDrawable("item0"));
}

TEST(CAnimationObject, SoundChildren) {
  Player p(1);
  const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> sound(static_cast<IObjectAnimation*>(new TestSound()));
  auto* s = dynamic_cast<TestSound*>(sound.Get());
  // Setting the owner is what attaches the sound; there is no separate call to add a child.
  sound->SetOwner(p.anim);
  EXPECT_EQ(p.anim->GetDrawableCount(), 1); // filed under sounds
  p.anim->Play("all", 1, false);
  p.anim->SetSpeed(3.f);
  p.Run(1);
  // Like drawables, sounds get the unscaled frame time in spite of the speed of 3.
  EXPECT_EQ(s->lastDt, 100.f);
  p.anim->PauseSounds();
  p.anim->ResumeSounds();
  p.anim->Stop(); // a still frame stops the sounds
  EXPECT_EQ(s->pauses, 1);
  EXPECT_EQ(s->resumes, 1);
  EXPECT_EQ(s->stops, 1);
  const int updates = s->updates;
  p.Run(2); // finished: only the drawables are updated
  EXPECT_EQ(s->updates, updates);
  EXPECT_EQ(p.anim->FindObject("")->GetOwner().Get(), p.anim.Get());
  EXPECT_TRUE(p.anim->RemoveChild(sound));
  // Removal also clears the child's link to its owner, so a second removal finds nothing and
  // returns false.
  EXPECT_FALSE(sound->GetOwner());
  EXPECT_FALSE(p.anim->RemoveChild(sound));
}

TEST(CDelay, ReturnsFalseExactlyOnce) {
  CDelay d(250.f);
  // With 100 ms steps the sum passes 250 in the third call, which returns false; afterwards the
  // delay is spent and returns true again. A default delay has nothing to run out.
  const bool expected[] = {true, true, false, true, true};
  for (bool e : expected) EXPECT_EQ(d.Update(100.f), e);
  CDelay none;
  EXPECT_TRUE(none.Update(100.f));
}

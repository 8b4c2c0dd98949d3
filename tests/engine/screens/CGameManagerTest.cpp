// The screen manager's stack rules and its frame.
#include "engine/screens/CGameManager.h"

#include "engine/screens/CNoneEffect.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

#include <functional>

using namespace KW;
using namespace KW::HGENS;

namespace {

// Runs the game manager frame by frame with fake screens that record their calls, and checks the
// stack, the events and the drawing. The registered factories also put each new screen into this
// list, so a test reaches the latest one through its last entry. The list holds references of its
// own: a screen the manager has destroyed can still be inspected, but a test about lifetimes must
// drop its entry first. TearDown shuts the manager down, empties the list and then expects no fake
// screen to be alive.
std::vector<THolder<FakeScreen>> made;

THolder<IScreen> MakeFake() {
  made.push_back(THolder<FakeScreen>(new FakeScreen));
  return THolder<IScreen>(made.back().Get());
}
THolder<IScreen> MakeOther() { return MakeFake(); }

// Lets a lambda act as an event handler: a delegate needs an object and a method, and On passes
// the screen on to the stored function. The delegate is bound to the object's address, so the
// object must stay in place while its event can fire.
struct Listener {
  std::function<void(THolder<IScreen>)> fn;
  void On(THolder<IScreen> screen) { fn(screen); }
};

class CGameManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    made.clear();
    manager = CGameManager::GetInstance();
    manager->RegisterScreen("a", &MakeFake);
    manager->RegisterScreen("b", &MakeFake);
  }
  // The order matters: the live count can reach 0 only after both the manager and the list have
  // given up their references.
  void TearDown() override {
    manager->Shutdown();
    manager.Reset();
    made.clear();
    EXPECT_EQ(FakeScreen::live, 0);
  }
  // The type must be registered. For an unknown one no factory runs, and the last entry would be
  // an earlier screen or none at all.
  FakeScreen& Create(const std::string& type) {
    manager->CreateScreen(type, "layout." + type, {}, "");
    return *made.back();
  }
  void OnClosed(std::function<void(THolder<IScreen>)> fn) {
    closed.fn = std::move(fn);
    manager->GetScreenClosedEvent().Subscribe(CreateDelegate(&closed, &Listener::On));
  }
  // Passes on the manager's answer: false means that no screen is left and the program ends.
  bool Frame() {
    float dt = 50.f;
    return manager->Update(&dt);
  }

  FakeHGE hge;
  THolder<CGameManager> manager;
  Listener closed;
};

TEST_F(CGameManagerTest, CreateNamesInitsAndPushesWithoutActivating) {
  std::vector<std::string> order;
  Listener created{[&](THolder<IScreen> s) { order.push_back("created:" + s->GetName()); }};
  manager->GetScreenCreatedEvent().Subscribe(CreateDelegate(&created, &Listener::On));
  FakeScreen& a = Create("a");
  EXPECT_EQ(order, std::vector<std::string>{"created:a"});
  EXPECT_EQ(a.calls, std::vector<std::string>{"Init:layout.a"});
  EXPECT_EQ(manager->GetTopScreen().Get(), &a);
  EXPECT_TRUE(hge.HasLog("Create screen \"a\""));

  manager->CreateScreen("nope", "x.y", {}, "");
  EXPECT_TRUE(hge.HasLog("Can't find screen \"nope\""));
  // A failed creation leaves the stack as it was.
  EXPECT_EQ(manager->GetTopScreen().Get(), &a);
}

TEST_F(CGameManagerTest, AnEndedScreenNobodyRemovesIsActivatedAndUpdatedAgainInTheSameFrame) {
  FakeScreen& a = Create("a");
  // This one scripted answer ends the screen in its first Update; the second Update of the frame
  // goes on to Render.
  a.updates = {false};
  std::vector<std::string> seen;
  OnClosed([&](THolder<IScreen> s) { seen.push_back("closed:" + s->GetName()); });
  EXPECT_TRUE(Frame());
  EXPECT_EQ(seen, std::vector<std::string>{"closed:a"});
  // There is no Activate before the first Update because CreateScreen does not activate. It comes
  // only after Finish, when the manager takes the top screen again.
  EXPECT_EQ(a.calls, (std::vector<std::string>{"Init:layout.a", "Update", "Finish", "Activate", "Update", "Render"}));
}

TEST_F(CGameManagerTest, TheScreenBelowTakesOverWhenAListenerRemovesTheEndedOne) {
  FakeScreen& a = Create("a");
  FakeScreen& b = Create("b");
  b.updates = {false};
  OnClosed([&](THolder<IScreen> s) { manager->DestroyScreen(s->GetName()); });
  EXPECT_TRUE(Frame());
  EXPECT_EQ(b.Count("Close"), 1);
  // The lower screen gets no call while "b" is on top; activation, update and drawing all follow
  // in the frame that removes "b".
  EXPECT_EQ(a.calls, (std::vector<std::string>{"Init:layout.a", "Activate", "Update", "Render"}));
  EXPECT_EQ(manager->GetTopScreen().Get(), &a);
  EXPECT_TRUE(hge.HasLog("Destroy screen \"b\""));
}

TEST_F(CGameManagerTest, TheLastScreenDestroyedEndsTheProgramWithoutAPicture) {
  FakeScreen& a = Create("a");
  a.updates = {false};
  // Destroyed from its own finish list, as a parent screen or the application does.
  Listener finished{[&](THolder<IScreen> s) { manager->DestroyScreen(s->GetName()); }};
  a.GetFinishEvent().Subscribe(CreateDelegate(&finished, &Listener::On));
  made.clear(); // the stack holds the only reference now
  EXPECT_FALSE(Frame());
  EXPECT_FALSE(manager->GetTopScreen());
  // The stack was empty before drawing began, so the frame never opened a scene.
  EXPECT_EQ(hge.CountGfx(FakeHGE::GfxKind::BeginScene), 0);
  EXPECT_FALSE(Frame());
}

TEST_F(CGameManagerTest, AScreenReplacedByTheListenersWhileItRunsIsKeptAliveAndTheNewOneRuns) {
  FakeScreen& a = Create("a");
  a.updates = {false};
  // Replaced from inside its own update path: the manager must not touch freed memory (sanitizer build).
  OnClosed([&](THolder<IScreen> s) {
    manager->DestroyScreen(s->GetName());
    // Drops the test's own reference to the first screen. From here on the manager alone must keep
    // it alive until its update path has returned, and `a` may no longer be used.
    made.erase(made.begin());
    manager->CreateScreen("b", "layout.b", {}, "");
  });
  EXPECT_TRUE(Frame());
  FakeScreen& b = *made.back();
  EXPECT_EQ(b.calls, (std::vector<std::string>{"Init:layout.b", "Activate", "Update", "Render"}));
  // Only "b" is left: the manager let go of the replaced screen by the end of the frame.
  EXPECT_EQ(FakeScreen::live, 1);
}

TEST_F(CGameManagerTest, FindAndDestroyTakeTheLowerOfTwoScreensOfOneName) {
  FakeScreen& first = Create("a");
  FakeScreen& second = Create("a");
  // The search starts at the bottom of the stack, so of two equal names the older screen is found.
  EXPECT_EQ(manager->FindScreen("a").Get(), &first);
  manager->DestroyScreen("a");
  EXPECT_EQ(first.Count("Close"), 1);
  EXPECT_EQ(second.Count("Close"), 0);
  EXPECT_EQ(manager->FindScreen("a").Get(), &second);
  manager->DestroyScreen("missing");
  EXPECT_EQ(manager->GetTopScreen().Get(), &second);
}

TEST_F(CGameManagerTest, RegisteringANameAgainUsesTheLaterFactory) {
  int others = 0;
  // The factory lambda captures nothing; it reaches the local count through this static pointer.
  static int* counter;
  counter = &others;
  manager->RegisterScreen("a", [] {
    ++*counter;
    return MakeOther();
  });
  Create("a");
  EXPECT_EQ(others, 1);
}

TEST_F(CGameManagerTest, CreateAndActivateMakesAChildAndActivatesIt) {
  Create("a");
  manager->CreateAndActivateScreen("b", "layout.b", {}, "");
  FakeScreen& b = *made.back();
  EXPECT_TRUE(b.child);
  EXPECT_EQ(b.Count("Activate"), 1);
  // An unknown type activates nothing.
  manager->CreateAndActivateScreen("nope", "x", {}, "");
  // The top screen is still "b" here, so activating whatever is on top after the failed creation
  // would have made this 2.
  EXPECT_EQ(b.Count("Activate"), 1);
}

TEST_F(CGameManagerTest, DestroyAllClosesEveryScreenOnceEvenWhenCloseListenersDestroyOthers) {
  FakeScreen& a = Create("a");
  FakeScreen& b = Create("b");
  // Closing "a" destroys "b" in the middle of the clearing. The counts below show that "b" is
  // neither closed twice nor passed over.
  Listener onClose{[&](THolder<IScreen>) { manager->DestroyScreen("b"); }};
  a.GetCloseEvent().Subscribe(CreateDelegate(&onClose, &Listener::On));
  manager->DestroyAllScreens();
  EXPECT_EQ(a.Count("Close"), 1);
  EXPECT_EQ(b.Count("Close"), 1);
  EXPECT_FALSE(manager->GetTopScreen());
}

TEST_F(CGameManagerTest, TheFrameBeginsWithTheGlobalTransformAndEndsAfterTheScreen) {
  FakeScreen& a = Create("a");
  EXPECT_TRUE(Frame());
  using K = FakeHGE::GfxKind;
  std::vector<K> kinds;
  for (const auto& c : hge.gfxCalls) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::BeginScene, K::SetTransform, K::EndScene}));
  // No offset and no rotation, with a scale of 1 in both directions.
  EXPECT_EQ(hge.transform, (FakeHGE::Transform{0, 0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(a.Count("Render"), 1);

  // A none effect begins the same way and stays.
  manager->ResetEffect();
  // Forgets the calls of the first frame so that the second is compared alone.
  hge.gfxCalls.clear();
  EXPECT_TRUE(Frame());
  kinds.clear();
  for (const auto& c : hge.gfxCalls) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::BeginScene, K::SetTransform, K::EndScene}));
  EXPECT_TRUE(manager->GetRenderer().GetEffect());
}

TEST_F(CGameManagerTest, CharactersAndRestoreReachTheirListeners) {
  struct Sink {
    std::wstring typed;
    int restores = 0;
    void Char(wchar_t c) { typed += c; }
    void Restore() { ++restores; }
  } sink;
  manager->GetCharEvent().Subscribe(CreateDelegate(&sink, &Sink::Char));
  manager->GetRestoreEvent().Subscribe(CreateDelegate(&sink, &Sink::Restore));
  manager->FireChar(L'h');
  // This code is above 0xFF, so it would not survive being cut down to one byte on the way.
  manager->FireChar(L'\x416');
  manager->FireRestore();
  EXPECT_EQ(sink.typed, L"h\x416");
  EXPECT_EQ(sink.restores, 1);
}

} // namespace

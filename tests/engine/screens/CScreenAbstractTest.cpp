// The screen base: its phases, key bindings and their flags, the confirmation route, controls and closing.
#include "engine/screens/CScreenAbstract.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/CControlFactory.h"
#include "engine/screens/CGameManager.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/support/AnimationTestData.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

using namespace KW;
using namespace KW::HGENS;

namespace {

// A scene that builds every layout from one description with the three phases, and advances its animations.
class PageScene : public test::TestScene {
public:
  // The parts lie end to end, 200 ms each, so every phase has its own start time. Playing relies
  // on that to tell them apart.
  PageScene() {
    data = test::MakeData("page");
    data->AddPart("_show", 0, 200).AddPart("_idle", 200, 400, 0).AddPart("_hide", 400, 600);
    data->AddDrawable("_page");
  }
  // The name is noted before the lookup, so failed requests are recorded as well. "missing.layout"
  // gives an empty handle, which leaves the screen without a root.
  CAnimationHandle CreateAnimation(const std::string& name) override {
    requested.push_back(name);
    if (name == "missing.layout") return {};
    CAnimationHandle a = data->CreateAnimation();
    // The animation gets a counted reference to this scene, so the scene must itself live in a
    // holder, as the fixture's does.
    a->SetScene(THolder<IScene>(this));
    return a;
  }
  bool Update(float* dt) override {
    ++updates;
    // Walks over a copy, so an animation that changes the scene's list during its update does not
    // disturb the loop.
    std::vector<CAnimationHandle> running = animations;
    for (auto& a : running) a->Update(*dt);
    return true;
  }
  void Clear() override {
    ++clears;
    test::TestScene::Clear();
  }

  THolder<test::TestAnimationData> data;
  std::vector<std::string> requested;
  int updates = 0;
  int clears = 0;
};

THolder<IScreen> MakeScreen() { return THolder<IScreen>(new CScreenAbstract); }

// The factory takes no arguments, so the child's answer travels through this variable. It is read
// when the child is made and has to be set before the frame that handles the key.
std::string confirmAnswer;
THolder<IScreen> MakeConfirm() {
  auto* confirm = new FakeScreen;
  confirm->result = confirmAnswer;
  return THolder<IScreen>(confirm);
}

class CScreenAbstractTest : public ::testing::Test {
protected:
  void SetUp() override {
    manager = CGameManager::GetInstance();
    manager->RegisterScreen("screen", &MakeScreen);
    // The confirmation route asks the manager for a screen by this name.
    manager->RegisterScreen("confirm_screen", &MakeConfirm);
    keyset = GetKeyset();
    // The key set outlives a single screen, so a key left pressed would act in the next one.
    keyset->flags.fill(0);
  }
  void TearDown() override {
    manager->Shutdown();
    manager.Reset();
  }
  // Creates and activates a screen on the page layout (or the given one).
  CScreenAbstract& Open(const std::string& layout = "test.page") {
    manager->CreateScreen("screen", layout, THolder<IScene>(scene.Get()), "");
    // This reference keeps the screen alive after the manager has destroyed it, so its result can
    // still be read.
    screen = manager->GetTopScreen();
    // CreateScreen only initialises the screen and pushes it; the show phase starts here.
    screen->Activate();
    // The cast holds because the factory registered as "screen" makes nothing but CScreenAbstract
    // objects.
    return static_cast<CScreenAbstract&>(*screen);
  }
  // Runs 50 ms steps until the screen ends or `limit` frames have passed; the number of frames run.
  int RunUntilEnded(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      float dt = 50.f;
      if (!screen->Update(&dt)) return frame;
    }
    return -1;
  }
  bool Step() {
    float dt = 50.f;
    return screen->Update(&dt);
  }
  void ReachIdle() {
    // "_show" lasts 200 ms: it ends in the fifth 50 ms step, and the next step starts the idle phase.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(Step());
  }
  // Compares start times, not names: the root plays a part if its current range begins where that
  // part begins and has not finished. A part that does not exist gives false. The screen must have
  // a root.
  bool Playing(const char* part) {
    auto root = screen->GetRoot();
    auto* named = root->GetAnimationData()->FindNamedPart(part).Get();
    return named && root->GetStart() == named->GetStart() && !root->IsFinished();
  }

  FakeHGE hge;
  THolder<CGameManager> manager;
  THolder<CKeyset> keyset;
  THolder<PageScene> scene{new PageScene};
  THolder<IScreen> screen;
};

TEST_F(CScreenAbstractTest, InitCentresTheRootInTheGivenSceneAndShowPlaysFirst) {
  GetGameProperties()->width = 800;
  GetGameProperties()->height = 600;
  Open();
  EXPECT_EQ(scene->requested, std::vector<std::string>{"test.page"});
  ASSERT_TRUE(screen->GetRoot());
  // Half of the 800 by 600 set above.
  EXPECT_EQ(screen->GetRoot()->GetPosition().x, 400.f);
  EXPECT_EQ(screen->GetRoot()->GetPosition().y, 300.f);
  EXPECT_EQ(screen->GetScene().Get(), scene.Get());
  EXPECT_TRUE(Playing("_show"));
  ReachIdle();
  EXPECT_TRUE(Playing("_idle"));
}

TEST_F(CScreenAbstractTest, KeyBindingFlags) {
  struct Case {
    const char* what;
    int flags;
    bool pressDuringShow; // else pressed in the idle phase
    int framesAfterPress;  // until Update returns false, counting the frame of the press
    bool hides;            // "_hide" played before the end
  };
  // A press in the idle phase ends the screen in that same frame, or after "_hide" has run out,
  // six frames in all. A deferred press in the first show step waits: "_show" ends in the fifth
  // step, the sixth starts the idle phase and the seventh acts on the key. Without the defer bit
  // the first step already ends it.
  const Case cases[] = {
      {"flags 2 end at once", KEY_IDLE, false, 1, false},
      {"flags 50 go through _hide", KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE, false, 6, true},
      {"a _show press with the defer bit is kept for idle", KEY_SHOW | KEY_IDLE | KEY_DEFER, true, 7, false},
      {"a _show press without it ends the show", KEY_SHOW | KEY_IDLE, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    keyset->flags.fill(0);
    CScreenAbstract& s = Open();
    s.AddKey(GAMEKEY_ENTER, "go", false, c.flags);
    if (!c.pressDuringShow) ReachIdle();
    keyset->flags[GAMEKEY_ENTER] = 1;
    bool sawHide = false;
    int frames = 0;
    // The frame that returns false leaves the loop before the increment, so the check below adds 1
    // for it. The bound of 40 keeps a screen that never ends from hanging the test; it would then
    // report 41.
    for (; frames < 40; ++frames) {
      if (!Step()) break;
      sawHide = sawHide || Playing("_hide");
    }
    EXPECT_EQ(frames + 1, c.framesAfterPress);
    EXPECT_EQ(sawHide, c.hides);
    EXPECT_EQ(screen->GetResult(), "go");
    // Acting on a binding uses up the key press.
    EXPECT_EQ(keyset->flags[GAMEKEY_ENTER], 0);
    manager->DestroyAllScreens();
  }
}

TEST_F(CScreenAbstractTest, OnlyTheFirstBindingOfAKeyActsAndLaterKeysStayPressed) {
  CScreenAbstract& s = Open();
  s.AddKey(GAMEKEY_ENTER, "first", false, KEY_IDLE);
  s.AddKey(GAMEKEY_ENTER, "second", false, KEY_IDLE);
  s.AddKey(GAMEKEY_ESCAPE, "back", false, KEY_IDLE);
  ReachIdle();
  keyset->flags[GAMEKEY_ENTER] = 1;
  keyset->flags[GAMEKEY_ESCAPE] = 1;
  EXPECT_FALSE(Step());
  EXPECT_EQ(screen->GetResult(), "first");
  // The search stopped at the binding that matched, so the second key was not touched.
  EXPECT_EQ(keyset->flags[GAMEKEY_ESCAPE], 1);

  // Without the re-show bit the screen stays in its idle step when activated again.
  s.RemoveKey(GAMEKEY_ENTER);
  screen->Activate();
  // One step is enough: the screen is still idle, and the escape key has been down since before
  // the first end.
  EXPECT_FALSE(Step());
  EXPECT_EQ(screen->GetResult(), "back");
}

TEST_F(CScreenAbstractTest, WithoutALayoutTheScreenIsIdleAtOnceAndHidesInOneFrame) {
  CScreenAbstract& s = Open("missing.layout");
  EXPECT_FALSE(screen->GetRoot());
  s.AddKey(GAMEKEY_ENTER, "go", false, KEY_IDLE | KEY_LEAVE_HIDE);
  EXPECT_TRUE(Step()); // straight to idle
  keyset->flags[GAMEKEY_ENTER] = 1;
  EXPECT_TRUE(Step());  // the key: hide, which has nothing to play
  EXPECT_FALSE(Step()); // ends with the command
  EXPECT_EQ(screen->GetResult(), "go");
}

TEST_F(CScreenAbstractTest, TheSceneIsNotAdvancedInTheFrameTheScreenEnds) {
  CScreenAbstract& s = Open();
  s.AddKey(GAMEKEY_ENTER, "go", false, KEY_IDLE);
  ReachIdle();
  // Taken after the idle phase is reached, so only the frame with the key press can change the
  // count.
  const int before = scene->updates;
  keyset->flags[GAMEKEY_ENTER] = 1;
  EXPECT_FALSE(Step());
  EXPECT_EQ(scene->updates, before);
}

TEST_F(CScreenAbstractTest, ConfirmationOpensAChildInTheSameSceneAndOnlyYesEndsTheParent) {
  for (const std::string answer : {"no", "yes"}) {
    SCOPED_TRACE(answer);
    // Set before the key is pressed, because the confirmation screen copies the answer when it is
    // made.
    confirmAnswer = answer;
    keyset->flags.fill(0);
    CScreenAbstract& s = Open();
    s.AddKey(GAMEKEY_ESCAPE, "quit", true, KEY_IDLE);
    ReachIdle();
    keyset->flags[GAMEKEY_ESCAPE] = 1;
    float dt = 50.f;
    // The manager runs the frame here, not Step, because the child has to go onto its stack. The
    // parent does not end yet.
    EXPECT_TRUE(manager->Update(&dt));
    THolder<IScreen> confirm = manager->GetTopScreen();
    ASSERT_EQ(confirm->GetName(), "confirm_screen");
    EXPECT_TRUE(confirm->IsChild());
    EXPECT_EQ(confirm->GetScene().Get(), scene.Get());
    EXPECT_TRUE(hge.HasLog("Create screen \"confirm_screen\""));

    // The child answers; the parent is activated and updated again in the same frame.
    static_cast<FakeScreen&>(*confirm).updates = {false};
    const bool parentEnds = answer == "yes";
    EXPECT_TRUE(manager->Update(&dt));
    // The child is already off the stack, although this test never destroys it.
    EXPECT_FALSE(manager->FindScreen("confirm_screen"));
    EXPECT_EQ(manager->GetTopScreen().Get(), screen.Get());
    if (parentEnds) {
      EXPECT_FALSE(Step()); // the close request holds in every later idle frame
      EXPECT_EQ(screen->GetResult(), "quit");
      EXPECT_FALSE(Step());
    } else {
      EXPECT_TRUE(Step());
    }
    manager->DestroyAllScreens();
  }
}

// A button that records what the screen does with it.
class RecordingButton : public CButtonControl {
public:
  // The log belongs to the factory and is held by reference, so the factory must outlive every
  // button it made.
  explicit RecordingButton(std::vector<std::string>& log) : log(log) {}
  void Load(const std::string& n, THolder<IScreen> screen) override {
    CButtonControl::Load(n, screen);
    log.push_back("Load:" + n);
  }
  void OnLoaded(ControlHolder self, THolder<IScreen> screen) override {
    CButtonControl::OnLoaded(self, screen);
    // Tells whether the holder passed in refers to this very button or to another control.
    log.push_back(self.Get() == this ? "OnLoaded" : "OnLoaded:other");
  }
  void Unload() override {
    // Noted before the base class runs, so the entry has the name whatever unloading does to it.
    log.push_back("Unload:" + GetName());
    CButtonControl::Unload();
  }
  bool Process(const float& dt) override {
    log.push_back("Process:" + GetName());
    return CButtonControl::Process(dt);
  }
  void UpdateBounds() override {
    log.push_back("UpdateBounds:" + GetName());
    CButtonControl::UpdateBounds();
  }
  std::vector<std::string>& log;
};

// The framework's controls, with recording buttons; no sliders at all.
class RecordingFactory : public CControlFactory {
public:
  THolder<CButtonControl> NewButton() override { return THolder<CButtonControl>(new RecordingButton(log)); }
  // An empty holder drives the screen's path for a control that could not be made.
  THolder<CSliderControl> NewSlider() override { return {}; }
  std::vector<std::string> log;
};

TEST_F(CScreenAbstractTest, ControlsAreLoadedKeptProcessedInIdleAndUnloadedOnClose) {
  RecordingFactory factory;
  // The screen code now uses this local object, so the pointer must be set back to null before the
  // test returns.
  SetControlFactory(&factory);
  CScreenAbstract& s = Open();
  auto ok = s.CreateButton("ok");
  auto cancel = s.CreateButton("cancel");
  // Each control goes through both steps before the next one is created.
  EXPECT_EQ(factory.log, (std::vector<std::string>{"Load:ok", "OnLoaded", "Load:cancel", "OnLoaded"}));
  EXPECT_EQ(s.GetControlCount(), 2);
  EXPECT_EQ(s.FindControl("cancel").Get(), cancel.Get());
  // The lookup is case-sensitive.
  EXPECT_FALSE(s.FindControl("Cancel"));

  EXPECT_FALSE(s.CreateSlider("volume", 1, 0, 10, true)); // this factory makes none
  EXPECT_TRUE(hge.HasLog("Can't create control \"volume\""));
  // The failed slider was not added to the list.
  EXPECT_EQ(s.GetControlCount(), 2);

  factory.log.clear();
  ReachIdle();
  // Six steps bring one bounds update per control and no Process at all: controls are processed
  // only from the step after the one that enters the idle phase.
  EXPECT_EQ(factory.log, (std::vector<std::string>{"UpdateBounds:ok", "UpdateBounds:cancel"}));
  factory.log.clear();
  EXPECT_TRUE(Step());
  EXPECT_EQ(factory.log, (std::vector<std::string>{"Process:ok", "Process:cancel"}));
  factory.log.clear();
  // Must come before the factory is taken away, since unloading still writes to its log.
  manager->DestroyAllScreens();
  EXPECT_EQ(factory.log, (std::vector<std::string>{"Unload:ok", "Unload:cancel"}));
  SetControlFactory(nullptr);
}

TEST_F(CScreenAbstractTest, CheckBoxesAndSlidersGetTheirOwnSetUpStep) {
  CScreenAbstract& s = Open();
  struct Counter {
    int n = 0;
    void On(ControlHolder) { ++n; }
  } changes;
  auto on = s.CreateCheckBox("sound", true);
  ASSERT_TRUE(on);
  EXPECT_TRUE(on->IsChecked());
  auto off = s.CreateCheckBox("music", false);
  off->checkChangedEvent.Subscribe(CreateDelegate(&changes, &Counter::On));
  EXPECT_FALSE(off->IsChecked());

  // The bounds come in reverse order, 100 and then 0, and are swapped; the value 30 lies between
  // them and stays.
  auto slider = s.CreateSlider("volume", 30, 100, 0, true);
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->GetMinimum(), 0);
  EXPECT_EQ(slider->GetMaximum(), 100);
  EXPECT_EQ(slider->GetValue(), 30);
  auto flat = s.CreateSlider("flat", 5, 5, 5, false);
  // With both bounds at 5 the maximum moves up by one, so the range is never empty.
  EXPECT_EQ(flat->GetMaximum(), 6);
  EXPECT_EQ(s.GetControlCount(), 4);
  EXPECT_EQ(changes.n, 0);
}

TEST_F(CScreenAbstractTest, CloseClearsAnOwnSceneButAChildLeavesItsParentsSceneAlone) {
  Open();
  // The child gets the same scene and the same name as its parent, so a lookup by name finds the
  // parent, which lies lower in the stack.
  manager->CreateAndActivateScreen("screen", "test.page", THolder<IScene>(scene.Get()), "");
  THolder<IScreen> child = manager->GetTopScreen();
  ASSERT_TRUE(child->IsChild());
  manager->DestroyScreen("screen"); // the lower one: the parent
  EXPECT_EQ(scene->clears, 1);
  const int clears = scene->clears;
  // Called directly, without the manager, so any further clearing of the scene could only come
  // from the child.
  child->Close();
  EXPECT_EQ(scene->clears, clears);
  // The child gives up its own references even though it leaves the scene's contents alone.
  EXPECT_FALSE(child->GetScene());
  EXPECT_FALSE(child->GetRoot());
}

TEST_F(CScreenAbstractTest, EventsFireWithTheScreen) {
  struct Seen {
    std::vector<std::string> events;
    void Activate(THolder<IScreen>) { events.push_back("activate"); }
    void Finish(THolder<IScreen>) { events.push_back("finish"); }
    void Close(THolder<IScreen>) { events.push_back("close"); }
  } seen;
  CScreenAbstract& s = Open();
  s.GetActivateEvent().Subscribe(CreateDelegate(&seen, &Seen::Activate));
  s.GetFinishEvent().Subscribe(CreateDelegate(&seen, &Seen::Finish));
  s.GetCloseEvent().Subscribe(CreateDelegate(&seen, &Seen::Close));
  // Open has already activated the screen once, but before the subscriptions, so just this second
  // activation is recorded.
  s.Activate();
  s.Finish();
  manager->DestroyScreen("screen");
  EXPECT_EQ(seen.events, (std::vector<std::string>{"activate", "finish", "close"}));
}

} // namespace

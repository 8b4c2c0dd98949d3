// The control state machine driven by scripted mouse frames, through a button bound to a fake layout.
#include "engine/gui/CButtonControl.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeScreen.h"
#include "tests/engine/support/TestTexts.h"

#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

struct Frame {
  int x, y;
  bool left;
  float dt;
  const char* events; // what the frame fires
  // Null skips the check, so a frame can list its events alone.
  const char* look = nullptr; // the button's last look after it, when checked
};

class ControlMachine : public ::testing::Test {
protected:
  void SetUp() override {
    // The cursor starts outside the button's rectangle, so creating the button does not begin with
    // a hover.
    fake::SetMouse(hge, 0, 0);
    screen = THolder<fake::Screen>(new fake::Screen);
    look = fake::AddControlLook(*screen->root, "play", KW::CRect{10, 10, 50, 30});
    button = screen->CreateButton("play");
    // Attached after creation, so events fired while the button is being set up are not part of
    // any expectation.
    recorder.Attach(*button);
  }
  void Run(const std::vector<Frame>& frames) {
    int i = 0;
    for (const Frame& f : frames) {
      fake::SetMouse(hge, f.x, f.y, f.left);
      fake::Step(*button, f.dt);
      // Taking the events also empties the recorder, so each frame is compared with what it fired
      // itself.
      EXPECT_EQ(recorder.Take(), f.events) << "frame " << i;
      if (f.look) {
        EXPECT_EQ(look->LastPlayed(), f.look) << "frame " << i;
      }
      ++i;
    }
  }

  FakeHGE hge;
  THolder<fake::Screen> screen;
  fake::Animation* look = nullptr;
  THolder<CButtonControl> button;
  fake::Recorder recorder;
};

// A click ends with a leave although the cursor is still inside, and the button then waits before
// it can be hovered again. With 20 ms frames the waits of 20 and 40 ms stay silent, and the frame
// that reaches 60 ms fires over.
TEST_F(ControlMachine, PressAndReleaseInsideClicksThenHoversAgainAfterFiftyMilliseconds) {
  EXPECT_EQ(look->LastPlayed(), "_up");
  Run({
      {100, 100, false, 20, "", "_up"},
      {20, 20, false, 20, "over", "_over"},
      {20, 20, true, 20, "down(20,20,1)", "_down"},
      {20, 20, true, 20, ""},
      {21, 22, false, 20, "up(21,22,0) click(21,22,0) leave", "_leave"},
      {21, 22, false, 20, ""},
      {21, 22, false, 20, ""},
      {21, 22, false, 20, "over", "_over"}, // 60 ms after the click
  });
}

// The leave comes as soon as the cursor moves out, with the button still held, so the later
// release finds nothing pressed.
TEST_F(ControlMachine, PressInsideAndReleaseOutsideNeverClicks) {
  Run({
      {20, 20, false, 20, "over"},
      {20, 20, true, 20, "down(20,20,1)"},
      {60, 20, true, 20, "leave"},
      {60, 20, false, 20, ""},
      {60, 20, false, 20, ""},
  });
}

// Hovering and pressing take separate frames: the first frame inside only fires over, even with
// the button already down, and the next one presses.
TEST_F(ControlMachine, DraggingOntoTheControlWithTheButtonHeldPressesIt) {
  Run({
      {0, 0, true, 20, ""},
      {20, 20, true, 20, "over"},
      {20, 20, true, 20, "down(20,20,1)"},
      {20, 20, false, 20, "up(20,20,0) click(20,20,0) leave"},
  });
}

TEST_F(ControlMachine, EdgePixelsAreInsideAndOnePixelBeyondIsNot) {
  struct Probe {
    int x, y;
    bool inside;
  };
  // The right and bottom edges count as inside, so 10 to 50 covers 41 pixel columns; x = 51 is the
  // first one beyond.
  for (const Probe& p : {Probe{10, 10, true}, Probe{50, 30, true}, Probe{50, 10, true}, Probe{10, 30, true},
                         Probe{51, 30, false}, Probe{50, 31, false}, Probe{9, 20, false}, Probe{20, 9, false}}) {
    fake::SetMouse(hge, p.x, p.y);
    EXPECT_EQ(button->IsMouseInside(), p.inside) << p.x << "," << p.y;
  }
}

TEST_F(ControlMachine, RightOrMiddleButtonAloneNeverPresses) {
  fake::SetMouse(hge, 20, 20);
  fake::Step(*button, 20);
  // Throws away the over from entering, so that the checks below see only what the buttons cause.
  recorder.Take();
  hge.SetKeyState(HGEK_RBUTTON, true);
  hge.SetKeyState(HGEK_MBUTTON, true);
  fake::Step(*button, 20);
  EXPECT_EQ(recorder.Take(), "");
  hge.SetKeyState(HGEK_MBUTTON, false);
  hge.SetKeyState(HGEK_LBUTTON, true);
  fake::Step(*button, 20);
  // The last number combines the buttons held: 1 for the left one alone as in the other tests, and
  // 3 here because the right one is still down. The middle one was let go before the press.
  EXPECT_EQ(recorder.Take(), "down(20,20,3)");
}

class Disabler {
public:
  void OnClick(ControlHolder control, const KW::TPoint<int>&, int) { control->SetEnabled(false); }
};

TEST_F(ControlMachine, AClickHandlerThatDisablesItsControlParksItWithoutALeave) {
  Disabler disabler;
  // The recorder subscribed first, in SetUp, so click is recorded before this handler runs and
  // disabled follows it.
  button->clickEvent += KW::CreateDelegate(&disabler, &Disabler::OnClick);
  Run({
      {20, 20, false, 20, "over"},
      {20, 20, true, 20, "down(20,20,1)"},
      {20, 20, false, 20, "up(20,20,0) click(20,20,0) disabled", "_disabled"},
      {20, 20, false, 100, ""},
      {20, 20, true, 100, ""},
  });
  EXPECT_EQ(button->GetStateId(), ControlDisabled);
  // The hover is dropped without a leave event. After the control is enabled again it must
  // therefore start with a fresh over, not with a leave left over from before.
  EXPECT_FALSE(button->IsHovered());
  button->SetEnabled(true);
  EXPECT_EQ(recorder.Take(), "enabled");
  EXPECT_EQ(look->LastPlayed(), "_up");
  Run({{20, 20, false, 20, "over", "_over"}}); // no leave first
}

TEST_F(ControlMachine, SameValueFlagsAndHiddenControlsFireNothing) {
  // Both flags already have these values, and setting them again must not fire an event.
  button->SetEnabled(true);
  button->SetVisible(true);
  EXPECT_EQ(recorder.Take(), "");
  button->SetVisible(false);
  EXPECT_EQ(recorder.Take(), "hidden");
  EXPECT_FALSE(look->drawablesShown);
  // A full move, press and release over the hidden button, which would click if it were visible.
  Run({{20, 20, false, 20, ""}, {20, 20, true, 20, ""}, {20, 20, false, 20, ""}});
}

TEST_F(ControlMachine, AButtonWithoutItsLayoutElementIsNeverUnderTheCursor) {
  THolder<CButtonControl> orphan = screen->CreateButton("missing");
  fake::Recorder orphanEvents;
  orphanEvents.Attach(*orphan);
  // Without a layout element the text is null; a button that has its element but no text for its
  // key returns an empty string instead.
  EXPECT_EQ(orphan->GetText(), nullptr);
  for (bool left : {false, true, false, true, false}) {
    // A zero rectangle with inclusive edges would contain the point (0,0), so a button without an
    // element must be ruled out by more than a rectangle test.
    fake::SetMouse(hge, 0, 0, left);
    fake::Step(*orphan, 20);
  }
  EXPECT_EQ(orphanEvents.Take(), "");
}

TEST_F(ControlMachine, ThePlainBaseStartsOutsideWithALeave) {
  THolder<CBaseControl> plain(new CBaseControl);
  fake::Recorder events;
  events.Attach(*plain);
  plain->Load("plain", THolder<KW::IScreen>());
  plain->OnLoaded(plain, THolder<KW::IScreen>());
  EXPECT_EQ(plain->GetStateId(), ControlOut);
  // The leave fires on loading although nothing was hovered before, so listeners cannot assume
  // that an over came first.
  EXPECT_EQ(events.Take(), "leave");
}

TEST_F(ControlMachine, TheCaptionComesFromTheTextTableAndAMissingKeyGivesAnEmptyOne) {
  // The button named "ok" finds its caption under the key "item_ok".
  fake::TestTexts texts({{"item_ok", L"OK"}});
  fake::AddControlLook(*screen->root, "ok", KW::CRect{0, 40, 40, 60});
  EXPECT_STREQ(screen->CreateButton("ok")->GetText(), L"OK");
  // Set before the button is created: the key for "play" is not in the table, so creation must
  // overwrite the layout's own text with an empty caption.
  look->SetChildText("_text", L"placeholder");
  EXPECT_STREQ(screen->CreateButton("play")->GetText(), L"");
}

TEST_F(ControlMachine, AButtonFindsItsElementInTheLayoutFrameToo) {
  auto layout = THolder<fake::Screen>(new fake::Screen);
  fake::Animation* frame = layout->root->AddElement("_frame");
  // The element is a child of "_frame", not of the root, so a lookup among the root's direct
  // children alone would miss it.
  fake::Animation* inner = fake::AddControlLook(*frame, "inner", KW::CRect{1, 2, 3, 4});
  auto b = layout->CreateButton("inner");
  EXPECT_EQ(b->GetDrawable().Get(), static_cast<KW::IAnimation*>(inner));
  EXPECT_EQ(b->GetRect(), (KW::CRect{1, 2, 3, 4}));
  b->Unload();
  // Unloading also clears the layout element that the button was bound to.
  EXPECT_TRUE(inner->cleared);
}

} // namespace

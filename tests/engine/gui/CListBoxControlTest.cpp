// List box paging, selection, clicks and removal, and sliders read from and moved by the cursor.
#include "engine/gui/CListBoxControl.h"
#include "engine/gui/CSliderControl.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeScreen.h"

#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

using fake::Counter;

// Tests a list box and then a slider, each built by a fake screen over hand-made looks. The list
// box maps items onto a fixed set of line elements, and its slider value and first visible item
// follow each other. The slider turns a value into a time of its look's animation, which carries
// the cursor along the track, and reads the value back from the cursor while it is dragged.
// Counters subscribed to the controls' events check how often each change is reported.
class ListBox : public ::testing::Test {
protected:
  void SetUp() override {
    fake::SetMouse(hge, 0, 0);
    look = screen->root->AddElement("_item_players");
    look->rect = KW::CRect{100, 100, 300, 200}; // five lines of 20 pixels
    for (int n = 1; n <= 5; ++n) {
      lines.push_back(look->AddElement("_text_" + std::to_string(n)));
      lines.back()->AddText("_text");
    }
    list = screen->CreateListBox("players", true);
    list->selectionChangedEvent += KW::CreateDelegate(&selections, &Counter::On);
    list->itemsChangedEvent += KW::CreateDelegate(&changes, &Counter::On);
  }
  // The counters restart after filling, so a test counts just the events its own calls raise.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) list->AddItem(L"P" + std::to_wstring(i));
    selections.count = changes.count = 0;
  }
  // The list is stepped directly instead of through the screen's Process, so its bounds are
  // brought up to date by hand first. The three steps are hover, press and release.
  void Click(int x, int y) {
    screen->UpdateBounds();
    for (bool left : {false, true, false}) {
      fake::SetMouse(hge, x, y, left);
      fake::Step(*list, 20);
    }
  }
  std::wstring LineText(int j) { return *lines[j]->Text("_text"); }

  FakeHGE hge;
  THolder<fake::Screen> screen{new fake::Screen};
  fake::Animation* look = nullptr;
  std::vector<fake::Animation*> lines;
  THolder<CListBoxControl> list;
  Counter selections, changes;
};

TEST_F(ListBox, StartsEmptyWithEveryLineHiddenAndTheFirstSelected) {
  EXPECT_EQ(list->GetLineCount(), 5);
  // The first line already plays "_selected" although it is hidden: the selection starts at index
  // 0 even with no items.
  for (auto* line : lines) EXPECT_FALSE(line->drawablesShown);
  EXPECT_EQ(lines[0]->LastPlayed(), "_selected");
  EXPECT_EQ(lines[1]->LastPlayed(), "_unselected");
  ASSERT_TRUE(list->GetSlider());
  EXPECT_FALSE(list->GetSlider()->IsVisible());
}

TEST_F(ListBox, SelectingTurnsWholePagesAndKeepsTheLastPageFull) {
  Fill(12);
  EXPECT_EQ(LineText(0), L" 1.P0");
  list->SetSelected(11);
  EXPECT_EQ(list->GetFirstVisible(), 7);
  EXPECT_EQ(lines[4]->LastPlayed(), "_selected");
  EXPECT_EQ(LineText(0), L" 8.P7");
  EXPECT_EQ(LineText(4), L"12.P11");
  EXPECT_EQ(list->GetSlider()->GetValue(), 100);
  list->SetSelected(6);
  EXPECT_EQ(list->GetFirstVisible(), 5);
  EXPECT_EQ(lines[1]->LastPlayed(), "_selected");
  EXPECT_EQ(lines[4]->LastPlayed(), "_unselected");
  EXPECT_EQ(list->GetSlider()->GetValue(), 71); // 5 * 100 / 7
  EXPECT_EQ(selections.count, 2);
  // Item 6 is selected already, and -1 and 12 lie outside 0 to 11; none of them may raise the
  // event.
  for (int ignored : {6, -1, 12}) list->SetSelected(ignored);
  EXPECT_EQ(list->GetSelected(), 6);
  EXPECT_EQ(selections.count, 2);
}

TEST_F(ListBox, TheSliderScrollsTheLinesWithoutMovingTheSelection) {
  Fill(12);
  list->GetSlider()->SetValue(50, false);
  // The handler is called directly, so the list follows the new value without a frame being run.
  list->GetSlider()->OnValueChanged(list->GetSlider());
  EXPECT_EQ(list->GetFirstVisible(), 3); // trunc(7 * 50 / 100)
  EXPECT_EQ(LineText(0), L" 4.P3");
  EXPECT_EQ(list->GetSelected(), 0);
}

TEST_F(ListBox, AClickSelectsItsLineAndBelowTheLastItemNothing) {
  Fill(3);
  Click(150, 125); // line 1
  EXPECT_EQ(list->GetSelected(), 1);
  EXPECT_EQ(selections.count, 1);
  Click(150, 165); // line 3 is empty
  EXPECT_EQ(list->GetSelected(), 1);
  EXPECT_EQ(selections.count, 1);
}

TEST_F(ListBox, RemovingTheSelectedItemSelectsTheOneBeforeExceptAtTheTop) {
  Fill(5);
  list->SetSelected(3);
  selections.count = 0;
  // The selected index drops from 3 to 2 and is reported once. Four items remain, so the fifth
  // line is hidden.
  list->RemoveItem(3);
  EXPECT_EQ(list->GetSelected(), 2);
  EXPECT_EQ(selections.count, 1);
  EXPECT_EQ(changes.count, 1);
  EXPECT_FALSE(lines[4]->drawablesShown);
  list->SetSelected(0);
  selections.count = 0;
  // Nothing comes before index 0, so the index stays and no selection event fires, although
  // another item, P1, now stands there.
  list->RemoveItem(0);
  EXPECT_EQ(list->GetSelected(), 0);
  EXPECT_EQ(selections.count, 0);
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(LineText(0), L" 1.P1");
  // Three items are left, so index 7 is out of range and is ignored without an event.
  list->RemoveItem(7);
  EXPECT_EQ(changes.count, 2);
}

TEST_F(ListBox, TheSliderStepFollowsTheOverflowAndShowsOnlyWhileItemsOverflow) {
  Fill(3);
  list->AddItem(L"x");
  // Four items fit on five lines, so there is no overflow to divide by and the step is the whole
  // range of 100.
  EXPECT_EQ(list->GetSlider()->step, 100);
  EXPECT_FALSE(list->GetSlider()->IsVisible());
  list->AddItem(L"y");
  list->AddItem(L"z");
  list->AddItem(L"w");
  // Two items overflow, so each step of 100 / 2 scrolls by one item.
  EXPECT_EQ(list->GetSlider()->step, 50); // 7 items on 5 lines
  EXPECT_TRUE(list->GetSlider()->IsVisible());
  list->SetVisible(false);
  EXPECT_FALSE(list->GetSlider()->IsVisible());
  list->SetScrollSlider(false, screen);
  EXPECT_FALSE(list->GetSlider());
}

TEST_F(ListBox, AListWithoutLinesNeverDividesByZero) {
  auto bare = THolder<fake::Screen>(new fake::Screen);
  // The look has no "_text_1" child, so the list finds no lines and its line height is 0.
  bare->root->AddElement("_item_empty")->rect = KW::CRect{0, 0, 100, 100};
  auto empty = bare->CreateListBox("empty", true);
  bare->UpdateBounds();
  EXPECT_EQ(empty->GetLineHeight(), 0);
  empty->AddItem(L"a");
  empty->AddItem(L"b");
  empty->SetSelected(1);
  EXPECT_EQ(empty->GetSelected(), 1);
  // A click inside the list has to work out a line from that zero height.
  for (bool left : {false, true, false}) {
    fake::SetMouse(hge, 50, 50, left);
    fake::Step(*empty, 20);
  }
  empty->RemoveItem(1);
  EXPECT_EQ(empty->GetSelected(), 0);
}

// The look is a 200-pixel track from x = 100 to 300 that the animation covers in 1000 ms, so one
// unit of a 0 to 100 value is 10 ms or 2 pixels.
class Slider : public ::testing::Test {
protected:
  void SetUp() override {
    fake::SetMouse(hge, 0, 0);
    look = screen->root->AddElement("_item_volume");
    look->rect = KW::CRect{95, 50, 305, 70};
    cursor = look->AddElement("_cursor");
    cursor->x = 100.f;
    cursor->y = 60.f;
    // The rectangle is worked out from the cursor's present position at each call, so a press is
    // tested against where the cursor has moved to.
    cursor->bounds = [c = cursor] {
      const int x = static_cast<int>(c->x), y = static_cast<int>(c->y);
      return KW::CRect{x - 5, y - 5, x + 5, y + 5};
    };
    // The slider animation carries its cursor along a 200-pixel track over its 1000 ms.
    look->onRefresh = [c = cursor](float t) { c->x = 100.f + 200.f * t / 1000.f; };
    // The look ending in "_up" lies left of the track and is the decrease arrow, as the click at
    // 80, 60 in the arrow test shows.
    fake::AddControlLook(*screen->root, "volume_up", KW::CRect{70, 50, 90, 70});
    fake::AddControlLook(*screen->root, "volume_down", KW::CRect{310, 50, 330, 70});
  }
  // The counter is subscribed after the slider is created, so setting the starting value is not
  // counted.
  void Make(int value) {
    slider = screen->CreateSlider("volume", value, 0, 100, true);
    slider->valueChangedEvent += KW::CreateDelegate(&changes, &Counter::On);
  }
  void Frame(int x, int y, bool left) {
    fake::SetMouse(hge, x, y, left);
    screen->Process(20);
  }

  FakeHGE hge;
  THolder<fake::Screen> screen{new fake::Screen};
  fake::Animation* look = nullptr;
  fake::Animation* cursor = nullptr;
  THolder<CSliderControl> slider;
  Counter changes;
};

TEST_F(Slider, BeforeItsFirstFrameTheValueIsDrawnByTheAnimationsFrame) {
  Make(30);
  // 30 of 100 is 300 ms of the animation, which puts the cursor at 100 + 200 * 0.3 = 160.
  EXPECT_FLOAT_EQ(look->time, 300.f);
  EXPECT_FLOAT_EQ(cursor->x, 160.f);
  EXPECT_EQ(changes.count, 0);
  EXPECT_FLOAT_EQ(look->speed, 4.f);
}

TEST_F(Slider, DraggingTheCursorReadsTheValueAndFiresEveryFrame) {
  Make(0);
  Frame(100, 60, false); // first frame: measures, hovers
  Frame(100, 60, true); // press on the cursor
  ASSERT_TRUE(slider->IsDragging());
  changes.count = 0;
  Frame(201, 60, true);
  EXPECT_EQ(slider->GetValue(), 51); // 101 of 200 pixels: 50.5 rounds up
  Frame(900, 60, true); // beyond the track end
  EXPECT_FLOAT_EQ(cursor->x, 300.f);
  EXPECT_EQ(slider->GetValue(), 100);
  Frame(900, 60, true);
  // One event for each of the three frames with the button held, even the last, in which the value
  // stayed at 100. The release adds none.
  EXPECT_EQ(changes.count, 3);
  EXPECT_FALSE(slider->GetIncreaseButton()->IsEnabled());
  Frame(900, 60, false);
  EXPECT_FALSE(slider->IsDragging());
  EXPECT_EQ(changes.count, 3);
}

TEST_F(Slider, APressBesideTheCursorDoesNotDrag) {
  Make(0);
  // x = 250 is inside the slider's look but outside the cursor, which covers 95 to 105.
  Frame(250, 60, false);
  Frame(250, 60, true);
  EXPECT_FALSE(slider->IsDragging());
}

TEST_F(Slider, ValuesAreClampedAndTheArrowsStepAndSwitchOffAtTheEnds) {
  Make(50);
  // A frame has to run first so that the slider has measured its track before SetValue moves the
  // cursor.
  Frame(0, 0, false);
  slider->SetValue(150, false);
  EXPECT_EQ(slider->GetValue(), 100);
  EXPECT_FLOAT_EQ(cursor->x, 300.f);
  // The arrows are checked after a frame at the new value; with the slider at its maximum just the
  // decrease arrow stays on.
  Frame(0, 0, false);
  EXPECT_FALSE(slider->GetIncreaseButton()->IsEnabled());
  EXPECT_TRUE(slider->GetDecreaseButton()->IsEnabled());
  for (bool left : {false, true, false}) Frame(80, 60, left); // one click on the decrease arrow
  EXPECT_EQ(slider->GetValue(), 90);
  slider->SetValue(-5, false);
  EXPECT_EQ(slider->GetValue(), 0);
  Frame(0, 0, false);
  EXPECT_FALSE(slider->GetDecreaseButton()->IsEnabled());
  // The value is 0, where the increase arrow would be on, so it is the disabled slider that
  // switches it off.
  slider->SetEnabled(false);
  EXPECT_FALSE(slider->GetIncreaseButton()->IsEnabled());
}

TEST_F(Slider, TheScreensBoundsAreSortedAndNeverEqual) {
  slider = screen->CreateSlider("volume", 5, 10, 2, true);
  EXPECT_EQ(slider->GetMinimum(), 2);
  EXPECT_EQ(slider->GetMaximum(), 10);
  EXPECT_EQ(slider->GetValue(), 5);
  // Equal bounds are spread by raising the maximum to 8, which keeps the range from being zero.
  slider = screen->CreateSlider("volume", 5, 7, 7, true);
  EXPECT_EQ(slider->GetMaximum(), 8);
  EXPECT_EQ(slider->GetValue(), 7);
}

TEST_F(Slider, WithoutACursorOrWithATrackOfNoLengthNothingBreaks) {
  auto bare = THolder<fake::Screen>(new fake::Screen);
  bare->root->AddElement("_item_nocursor")->rect = KW::CRect{0, 0, 100, 20};
  fake::Animation* still = bare->root->AddElement("_item_still");
  still->rect = KW::CRect{0, 30, 100, 50};
  fake::Animation* stuck = still->AddElement("_cursor"); // never moves along the animation
  stuck->x = 10.f, stuck->y = 40.f;
  stuck->bounds = [] { return KW::CRect{5, 35, 15, 45}; };
  auto noCursor = bare->CreateSlider("nocursor", 40, 0, 100, true);
  auto noTrack = bare->CreateSlider("still", 40, 0, 100, true);
  struct Step {
    int x, y;
    bool left;
  };
  // The first three steps hover, press and drag the stuck cursor; the other four do the same on
  // the slider without a cursor and then release.
  for (const Step& step : {Step{10, 40, false}, Step{10, 40, true}, Step{60, 40, true}, Step{50, 10, false},
                           Step{50, 10, true}, Step{60, 10, true}, Step{60, 10, false}}) {
    fake::SetMouse(hge, step.x, step.y, step.left);
    bare->Process(20);
  }
  noCursor->SetValue(70, false);
  EXPECT_EQ(noCursor->GetValue(), 70);
  EXPECT_EQ(noTrack->GetValue(), 0); // dragged on a track of no length: the start
}

} // namespace

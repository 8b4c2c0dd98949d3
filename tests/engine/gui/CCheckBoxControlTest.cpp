// Check-box looks and toggles, and radio groups keeping exactly one item checked.
#include "engine/gui/CCheckBoxControl.h"
#include "engine/gui/CRadioGroupControl.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeScreen.h"

#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

using fake::Counter;

class CheckBoxes : public ::testing::Test {
protected:
  void SetUp() override { fake::SetMouse(hge, 0, 0); }
  // Processes the whole screen, so every control on it sees the same cursor and the same elapsed
  // time.
  void Frame(int x, int y, bool left, float dt = 20) {
    fake::SetMouse(hge, x, y, left);
    screen->Process(dt);
  }
  FakeHGE hge;
  THolder<fake::Screen> screen{new fake::Screen};
};

TEST_F(CheckBoxes, AHoveredCheckBoxClickedPlaysUpThenTheToggleThenTheLeaveAndHoversAgainLater) {
  fake::Animation* look = fake::AddControlLook(*screen->root, "music", KW::CRect{0, 0, 20, 20});
  auto box = screen->CreateCheckBox("music", true);
  EXPECT_EQ(look->LastPlayed(), "_up"); // created checked: keeps "_up" until hovered
  Frame(5, 5, false);
  EXPECT_EQ(look->LastPlayed(), "_over_checked");
  // Emptied so that the comparisons below list only what later frames play, in order.
  look->played.clear();
  Frame(5, 5, true); // no pressed look
  EXPECT_TRUE(look->played.empty());
  Frame(5, 5, false);
  // The release first plays the button's own up look, then the toggle picks the hovered look for
  // the new state, and the leave that ends a click settles on the plain one.
  EXPECT_EQ(look->played, (std::vector<std::string>{"_up", "_over_unchecked", "_unchecked"}));
  EXPECT_FALSE(box->IsChecked());
  look->played.clear();
  // The first 30 ms are too short to hover again; the second frame brings the wait to 60 ms.
  Frame(5, 5, false, 30);
  Frame(5, 5, false, 30);
  EXPECT_EQ(look->played, (std::vector<std::string>{"_over_unchecked"}));
  box->SetEnabled(false);
  EXPECT_EQ(look->LastPlayed(), "_disabled_unchecked");
}

TEST_F(CheckBoxes, CreatedUncheckedShowsItsUncheckedLookAtOnce) {
  fake::Animation* look = fake::AddControlLook(*screen->root, "sound", KW::CRect{0, 0, 20, 20});
  // The counterpart of the checked case: an unchecked box does not wait for a hover to show its
  // state.
  auto box = screen->CreateCheckBox("sound", false);
  EXPECT_EQ(look->LastPlayed(), "_unchecked");
}

class Radio : public CheckBoxes {
protected:
  void SetUp() override {
    CheckBoxes::SetUp();
    // Number 3 is left out on purpose, so the element numbered 4 exists in the layout but must not
    // join the group.
    for (int n : {1, 2, 4}) {
      const int x = n * 30;
      looks[n] = fake::AddControlLook(*screen->root, "mode_radio_" + std::to_string(n), KW::CRect{x, 0, x + 20, 20});
    }
    group = screen->CreateRadioGroup("mode", 0);
    // Subscribed after creation, so the initial selection of item 0 is not counted.
    group->selectionChangedEvent += KW::CreateDelegate(&selection, &Counter::On);
  }
  // A complete click with a hover before the press. The last frame moves the cursor away for 100
  // ms, long enough to end the wait after a click, so the next call starts from a control that is
  // ready and not hovered.
  void Click(int x) {
    Frame(x, 5, false);
    Frame(x, 5, true);
    Frame(x, 5, false);
    Frame(200, 200, false, 100);
  }
  std::map<int, fake::Animation*> looks;
  THolder<CRadioGroupControl> group;
  Counter selection;
};

TEST_F(Radio, ItemsMustBeNumberedWithoutGapsAndTheGroupCoversThem) {
  ASSERT_EQ(group->GetItems().size(), 2u);
  // The union of the two items, x from 30 to 50 and from 60 to 80; item 4 would have stretched it
  // to 140.
  EXPECT_EQ(group->GetRect(), (KW::CRect{30, 0, 80, 20}));
  EXPECT_EQ(group->GetSelected(), 0);
  EXPECT_TRUE(group->GetItems()[0]->IsChecked());
  EXPECT_FALSE(group->GetItems()[1]->IsChecked());
}

TEST_F(Radio, ClickingAnotherItemMovesTheCheckAndClickingTheSelectedOneKeepsIt) {
  Counter checks;
  // Watches item 0 only, so the changes of item 1 do not add to this count.
  group->GetItems()[0]->checkChangedEvent += KW::CreateDelegate(&checks, &Counter::On);
  // x = 65 lies in the element numbered 2, which is index 1: names count from 1 and selections
  // from 0.
  Click(65);
  EXPECT_EQ(group->GetSelected(), 1);
  EXPECT_FALSE(group->GetItems()[0]->IsChecked());
  EXPECT_TRUE(group->GetItems()[1]->IsChecked());
  EXPECT_EQ(selection.count, 1);
  EXPECT_EQ(checks.count, 1);
  Click(35);
  EXPECT_EQ(selection.count, 2);
  checks.count = 0;
  Click(35); // unchecks itself and is checked again
  EXPECT_TRUE(group->GetItems()[0]->IsChecked());
  EXPECT_EQ(group->GetSelected(), 0);
  EXPECT_EQ(selection.count, 2);
  // The click toggles the item off and the group turns it back on, which makes two check changes,
  // while the selection itself never moved and fires nothing.
  EXPECT_EQ(checks.count, 2);
}

TEST_F(Radio, SelectingNoneUnchecksAndIndexesBeyondTheItemsAreIgnored) {
  group->SetSelected(-1);
  EXPECT_EQ(group->GetSelected(), -1);
  EXPECT_FALSE(group->GetItems()[0]->IsChecked());
  EXPECT_EQ(selection.count, 1);
  // An index past the end changes nothing, unlike -1, which is the valid way to select none.
  group->SetSelected(5);
  EXPECT_EQ(group->GetSelected(), -1);
  EXPECT_EQ(selection.count, 1);
}

TEST_F(Radio, DisablingAndHidingTheGroupReachesEveryItem) {
  group->SetEnabled(false);
  // looks is keyed by the number in the element's name, so looks[2] belongs to item 1.
  EXPECT_EQ(looks[2]->LastPlayed(), "_disabled_unchecked");
  EXPECT_FALSE(group->GetItems()[1]->IsEnabled());
  group->SetVisible(false);
  EXPECT_FALSE(group->GetItems()[0]->IsVisible());
  EXPECT_FALSE(looks[1]->drawablesShown);
}

TEST_F(Radio, TheGroupOutlivedByItsItemsLeavesNoClickDelegateBehind) {
  // Keeps the item alive after its group is gone.
  THolder<CCheckBoxControl> item = group->GetItems()[0];
  // The screen's own references must go first, or the Reset below would not drop the last one to
  // the group.
  screen->controls.clear();
  group.Reset();
  // A delegate left here would hold the address of a destroyed group, and the next click on the
  // item would call into it.
  EXPECT_TRUE(item->clickEvent.Empty());
}

} // namespace

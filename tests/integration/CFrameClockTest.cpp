// The frame-rate limit the clock keeps: the display's vsync or its refresh rate, under the game's own limit, and
// the schedule of due times it keeps to.
#include "platform/sdl/CFrameClock.h"

#include <gtest/gtest.h>

namespace {

TEST(CFrameClockTest, NoMoreFramesThanTheDisplayShows) {
  struct Case {
    int limit;
    bool vsync;
    int refresh;
    int paced;
  };
  const Case cases[] = {
      {200, true, 60, 200},  // vsync paces the presents; the limit stays the bound
      {200, false, 60, 60},  // no vsync: the display's rate
      {200, false, 144, 144},
      {200, false, 0, 60},   // a display that reports no rate
      {200, false, 300, 200}, // the limit stays the upper bound
      {30, false, 60, 30},
      {0, true, 60, 0},      // no limit at all
      {0, false, 60, 0},
      {-1, true, 60, 0},     // vsync alone
      {-1, false, 75, 75},
      {-1, false, 0, 60},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CFrameClock::PacedLimit(c.limit, c.vsync, c.refresh), c.paced)
        << c.limit << (c.vsync ? " with" : " without") << " vsync at " << c.refresh << " Hz";
}

TEST(CFrameClockTest, FramesKeepTheirScheduleWhenTheyWakeLate) {
  EXPECT_EQ(CFrameClock::NextDue(1000, 1000, 100), 1100u);
  EXPECT_EQ(CFrameClock::NextDue(1000, 1008, 100), 1100u); // woken a little late: the next one is due on time
  EXPECT_EQ(CFrameClock::NextDue(1000, 1030, 100), 1120u); // later: the schedule moves, no short frame follows
  EXPECT_EQ(CFrameClock::NextDue(1000, 1250, 100), 1340u); // far behind: no burst to catch up
}

} // namespace

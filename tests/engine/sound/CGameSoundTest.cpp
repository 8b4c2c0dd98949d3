// The game-sound queue against frame times: counts, delays, minimum intervals, volume, pause and stop.
#include "core/input/CGameProperties.h"
#include "engine/sound/CGameSound.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

using KW::HGENS::CGameSound;
using Kind = FakeHGE::SoundKind;

struct GameSoundTest : ::testing::Test {
  GameSoundTest() {
    hge.allStreamsExist = true;
    KW::CGameProperties::GetInstance()->SetInt("SoundVolume", 70);
  }
  ~GameSoundTest() override { KW::CGameProperties::GetInstance()->SetInt("SoundVolume", 0); }
  int Plays() const { return hge.CountSound(Kind::Play); }
  // Runs frames of `frame` ms until `ms` have passed; returns the 1-based frame of the first new play, or 0.
  int FrameOfFirstPlay(CGameSound& sounds, float ms, float frame = 16.f) {
    const int before = Plays();
    int n = 0;
    for (float t = 0.f; t < ms; t += frame) {
      ++n;
      sounds.Update(frame);
      if (Plays() > before) return n;
    }
    return 0;
  }

  FakeHGE hge;
};

TEST_F(GameSoundTest, ADelayedSoundStartsInTheFirstFramePastItsDelay) {
  struct Case {
    int delay;
    int expectedFrame; // frames of 16 ms
  };
  // time starts at -delay and a sound starts once its time is above 0, not at 0.
  const Case cases[] = {{0, 1}, {16, 2}, {200, 13}, {208, 14}, {-50, 1}};
  for (const Case& c : cases) {
    KW::THolder<CGameSound> sounds(new CGameSound);
    sounds->Play("select_item", 1, c.delay, 0);
    EXPECT_EQ(FrameOfFirstPlay(*sounds, 1000.f), c.expectedFrame) << "delay " << c.delay;
  }
}

TEST_F(GameSoundTest, ARequestWithinTheMinimumIntervalIsDropped) {
  struct Case {
    int interval;
    float secondAfter; // ms after the first request became due
    int secondDelay;
    bool queued;
  };
  const Case cases[] = {
      {0, 0.f, 0, false},     // two requests in one frame make one entry
      {0, 16.f, 0, true},
      {400, 304.f, 0, false}, // the first began 304 ms ago
      {400, 400.f, 0, false}, // exactly the interval is still too recent
      {400, 416.f, 0, true},
      {400, 288.f, 100, false}, // a delayed request compares against the interval less its delay
      {400, 304.f, 100, true},
  };
  for (const Case& c : cases) {
    KW::THolder<CGameSound> sounds(new CGameSound);
    sounds->Play("explode_item_1", 1, 0, c.interval);
    for (float t = 0.f; t < c.secondAfter; t += 16.f) sounds->Update(16.f);
    const int before = hge.CountSound(Kind::Load);
    sounds->Play("explode_item_1", 1, c.secondDelay, c.interval);
    EXPECT_EQ(hge.CountSound(Kind::Load) > before, c.queued)
        << "interval " << c.interval << " after " << c.secondAfter << " delay " << c.secondDelay;
  }
}

TEST_F(GameSoundTest, CountsPlayInARowAtTheSoundVolumeAndCountZeroNeverPlays) {
  CGameSound sounds;
  sounds.Play("bonus", 3);
  sounds.Play("nothing", 0);
  sounds.Update(16);
  ASSERT_EQ(Plays(), 1);
  for (int k = 2; k <= 3; ++k) {
    sounds.Update(16); // still playing: nothing new
    EXPECT_EQ(Plays(), k - 1);
    hge.FinishChannel(hge.Plays().back().channel);
    KW::CGameProperties::GetInstance()->SetInt("SoundVolume", k == 3 ? 250 : 40);
    sounds.Update(16);
    EXPECT_EQ(Plays(), k);
  }
  const auto plays = hge.Plays();
  EXPECT_EQ(plays[0].volume, 70);
  EXPECT_EQ(plays[1].volume, 40);
  EXPECT_EQ(plays[2].volume, 100); // clamped
  EXPECT_FALSE(plays[0].loop);
  for (const auto& p : plays) EXPECT_EQ(p.name, "Sound\\bonus.ogg");

  // The played-out entry goes with its stream once its last play ends; so did the count-0 entry.
  hge.FinishChannel(plays[2].channel);
  sounds.Update(16);
  EXPECT_EQ(Plays(), 3);
  EXPECT_TRUE(hge.streams.empty());
}

TEST_F(GameSoundTest, PausingAndUpdatingDoesNotStartASecondLoop) {
  CGameSound sounds;
  sounds.Play("working_mechanism", -1);
  sounds.Update(16);
  ASSERT_EQ(Plays(), 1);
  EXPECT_TRUE(hge.Plays()[0].loop);
  const HCHANNEL loop = hge.Plays()[0].channel;

  sounds.PauseAll();
  EXPECT_TRUE(hge.channels[loop].paused);
  sounds.Update(16);
  sounds.Update(16);
  EXPECT_EQ(Plays(), 1);
  sounds.ResumeAll();
  EXPECT_FALSE(hge.channels[loop].paused);
  sounds.Update(16);
  EXPECT_EQ(Plays(), 1);

  sounds.Play("select_item", 1);
  sounds.StopByName("working_mechanism");
  EXPECT_TRUE(hge.channels[loop].stopped);
  sounds.Update(16);
  EXPECT_EQ(Plays(), 2); // the other name still plays
  sounds.StopAll();
  EXPECT_TRUE(hge.streams.empty());
}

TEST_F(GameSoundTest, AMissingSoundIsQueuedAndPlaysNothing) {
  hge.allStreamsExist = false;
  CGameSound sounds;
  sounds.Play("missing", 2);
  for (int i = 0; i < 3; ++i) sounds.Update(16);
  EXPECT_EQ(Plays(), 0);
  sounds.Play("missing", 1); // the first entry ran out and went, so this one is queued
  EXPECT_EQ(hge.CountSound(Kind::Load, "Sound\\missing.ogg"), 2);
}

TEST_F(GameSoundTest, TheInstanceLivesUntilReleased) {
  KW::THolder<CGameSound> a = CGameSound::GetInstance();
  EXPECT_EQ(a, CGameSound::GetInstance());
  a->Play("click_menu", -1);
  a->Update(16);
  a.Reset();
  CGameSound::ReleaseInstance(); // stops what it still plays
  EXPECT_EQ(hge.CountSound(Kind::Stop), 1);
}

} // namespace

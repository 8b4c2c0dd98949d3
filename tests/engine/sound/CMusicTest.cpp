// The music player: fade volumes frame by frame, tracks that are restarted, forgotten, paused and resumed.
#include "core/input/CGameProperties.h"
#include "engine/sound/CMusic.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using KW::HGENS::CMusic;
using Kind = FakeHGE::SoundKind;

struct MusicTest : ::testing::Test {
  MusicTest() { hge.allStreamsExist = true; }
  ~MusicTest() override { SetVolume(0); }
  static void SetVolume(int v) { KW::CGameProperties::GetInstance()->SetInt("MusicVolume", v); }
  // The volumes set on a channel since the last call.
  std::vector<int> VolumesSet(HCHANNEL chn) {
    std::vector<int> out;
    for (std::size_t i = seen; i < hge.soundCalls.size(); ++i)
      if (hge.soundCalls[i].kind == Kind::SetVolume && hge.soundCalls[i].channel == chn)
        out.push_back(hge.soundCalls[i].volume);
    seen = hge.soundCalls.size();
    return out;
  }
  std::vector<int> Frames(CMusic& music, HCHANNEL chn, int frames, float ms) {
    VolumesSet(chn);
    for (int i = 0; i < frames; ++i) music.Update(ms);
    return VolumesSet(chn);
  }

  FakeHGE hge;
  std::size_t seen = 0;
};

TEST_F(MusicTest, FadesRampTheVolumeFrameByFrameWithinZeroToHundred) {
  struct Case {
    int volume;
    float frame; // ms
    bool fadeIn;
    std::vector<int> expected; // the volumes of the first frames, then of the last frames
    std::size_t frames;
  };
  const Case cases[] = {
      // 80 x elapsed / 1000, truncated; the 63rd frame passes 1000 ms (1008 ms, 80.64) and ends the fade.
      {80, 16.f, true, {1, 2, 3, 5}, 63},
      // 23 frames of 45 ms end at 1035 ms: 100 x 1.035 would be 103, clamped.
      {100, 45.f, true, {4, 9, 13, 18}, 23},
      // Out: 80 x (1 - elapsed / 1000); 1020 ms would be -1.6: clamped to 0.
      {80, 30.f, false, {77, 75, 72, 70}, 34},
  };
  for (const Case& c : cases) {
    SetVolume(c.volume);
    CMusic music;
    music.Play("music", c.fadeIn);
    const HCHANNEL chn = hge.Plays().back().channel;
    EXPECT_EQ(hge.Plays().back().volume, 0);
    EXPECT_TRUE(hge.Plays().back().loop);
    if (!c.fadeIn) music.Stop("music", true);
    const std::vector<int> volumes = Frames(music, chn, 200, c.frame);
    ASSERT_EQ(volumes.size(), c.frames) << c.volume << " " << c.frame;
    EXPECT_EQ(std::vector<int>(volumes.begin(), volumes.begin() + 4), c.expected);
    EXPECT_EQ(volumes.back(), c.fadeIn ? c.volume : 0);
    for (int v : volumes) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 100);
    }
  }
}

TEST_F(MusicTest, PlayDuringAFadeOutOfTheTrackCancelsItAndTheTrackPlaysOn) {
  SetVolume(60);
  CMusic music;
  music.Play("music", false);
  const HCHANNEL first = hge.Plays().back().channel;
  EXPECT_EQ(VolumesSet(first), std::vector<int>{60}); // no fade: the volume at once
  music.Stop("music", true);
  Frames(music, first, 30, 16.f);
  music.Play("music", true); // still playing: no fade-in, the volume back at once
  EXPECT_EQ(VolumesSet(first), std::vector<int>{60});
  EXPECT_EQ(hge.CountSound(Kind::Play), 1);
  EXPECT_TRUE(Frames(music, first, 40, 16.f).empty()); // the fade-out no longer lowers it
  EXPECT_FALSE(hge.channels[first].stopped);
  EXPECT_EQ(hge.streams.size(), 1u);

  // A later fade-out ends the track and forgets it: the next Play opens the file again.
  music.Stop("music", true);
  Frames(music, first, 70, 16.f);
  EXPECT_TRUE(hge.channels[first].stopped);
  EXPECT_TRUE(hge.streams.empty());
  music.Play("music", false);
  EXPECT_EQ(hge.CountSound(Kind::Load, "Sound\\music.ogg"), 2);
}

TEST_F(MusicTest, StopWithoutFadeKeepsTheStreamForTheNextPlay) {
  SetVolume(50);
  CMusic music;
  music.Play("music", false);
  const HCHANNEL first = hge.Plays().back().channel;
  music.Stop("music", false);
  EXPECT_TRUE(hge.channels[first].stopped);
  music.Play("music", false);
  EXPECT_EQ(hge.CountSound(Kind::Load), 1);
  EXPECT_EQ(hge.CountSound(Kind::Play), 2);
  EXPECT_NE(hge.Plays().back().channel, first);
}

TEST_F(MusicTest, PauseAndResumeTakeOnlyTheEmptyNameAndVolumeReachesPlayingTracks) {
  SetVolume(50);
  CMusic music;
  music.Play("music", false);
  music.Play("game_process1", false);
  const HCHANNEL a = hge.Plays()[0].channel, b = hge.Plays()[1].channel;
  music.Pause("music");
  EXPECT_FALSE(hge.channels[a].paused);
  music.Pause("");
  EXPECT_TRUE(hge.channels[a].paused && hge.channels[b].paused);

  SetVolume(30);
  music.UpdateVolume(); // paused tracks are not playing: left alone
  EXPECT_EQ(hge.channels[a].volume, 50);
  music.Resume("");
  EXPECT_FALSE(hge.channels[a].paused || hge.channels[b].paused);
  music.UpdateVolume();
  EXPECT_EQ(hge.channels[a].volume, 30);
  EXPECT_EQ(hge.channels[b].volume, 30);
}

TEST_F(MusicTest, AMissingTrackPlaysNothingAndTheLastPlayerStopsEveryChannel) {
  hge.allStreamsExist = false;
  {
    CMusic music;
    music.Play("missing", true);
    music.Update(16);
    EXPECT_EQ(hge.CountSound(Kind::Play), 0);
    EXPECT_EQ(hge.CountSound(Kind::SetVolume), 0);
  }
  EXPECT_EQ(hge.CountSound(Kind::StopAll), 1);
}

} // namespace

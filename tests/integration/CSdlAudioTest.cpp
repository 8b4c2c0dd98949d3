// Sound streams and channels on SDL_mixer with the dummy audio driver.
#include "tests/integration/SdlTestEngine.h"

#include <fstream>
#include <vector>

namespace {

// One second of a quiet square wave as a WAV file.
std::vector<char> Wave() {
  const int rate = 8000, samples = rate;
  std::vector<char> wav;
  auto put = [&wav](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  put(36 + samples * 2, 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2); // PCM
  put(1, 2); // mono
  put(rate, 4);
  put(rate * 2, 4);
  put(2, 2);
  put(16, 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  put(samples * 2, 4);
  for (int i = 0; i < samples; ++i) put((i / 20) % 2 ? 1000 : 0xFFFF - 1000, 2);
  return wav;
}

class CSdlAudioTest : public SdlTestEngine {};

TEST_F(CSdlAudioTest, StreamsAreSharedAndChannelsPauseAndStop) {
  const std::vector<char> wav = Wave();
  std::ofstream(Path("beep.wav"), std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
  ASSERT_TRUE(Start());
  HGE* hge = engine.get();
  EXPECT_EQ(hge->Stream_Load(Path("missing.wav").c_str()), 0u);
  const HSTREAM stream = hge->Stream_Load(Path("beep.wav").c_str());
  ASSERT_NE(stream, 0u);
  EXPECT_EQ(hge->Stream_Load(Path("BEEP.wav").c_str()), stream); // decoded once, shared by name

  const HCHANNEL a = hge->Stream_Play(stream, true, 150);
  const HCHANNEL b = hge->Stream_Play(stream, true, -5);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, a);
  EXPECT_TRUE(hge->Channel_IsPlaying(a));
  hge->Channel_Pause(a);
  EXPECT_FALSE(hge->Channel_IsPlaying(a));
  hge->Channel_PauseAll();
  EXPECT_FALSE(hge->Channel_IsPlaying(b));
  hge->Channel_ResumeAll();
  EXPECT_TRUE(hge->Channel_IsPlaying(b));
  EXPECT_FALSE(hge->Channel_IsPlaying(a)); // paused on its own, it stays paused
  hge->Channel_Resume(a);
  EXPECT_TRUE(hge->Channel_IsPlaying(a));
  hge->Channel_Stop(a);
  EXPECT_FALSE(hge->Channel_IsPlaying(a));

  // A new sound in the stopped channel's slot is not reached through the old handle.
  const HCHANNEL c = hge->Stream_Play(stream, true, 50);
  ASSERT_NE(c, 0u);
  hge->Channel_Stop(a);
  EXPECT_TRUE(hge->Channel_IsPlaying(c));

  hge->Stream_Free(stream);
  EXPECT_TRUE(hge->Channel_IsPlaying(c)); // the second load still holds it
  hge->Stream_Free(stream);
  EXPECT_FALSE(hge->Channel_IsPlaying(c));
  EXPECT_EQ(hge->Stream_Play(stream, false), 0u);
}

} // namespace

// The recording fake engine behaves as the tests of every other folder expect it to.
#include "tests/support/FakeHGE.h"
#include "tests/support/PictureFiles.h"

#include "core/object/Log.h"
#include "platform/hgeHandle.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

// Each test builds its own FakeHGE, drives it through the engine's interface, then checks both the
// returned values and the records the fake keeps in public, such as its log lines, load requests,
// channels and draw calls. Handles returned by the load and play calls also index those records.
// The tests share no state except the frame counter, which its one user resets before starting.
TEST(FakeHGE, InstallsItselfAndTakesTheCoreLog) {
  {
    // The inner block ends the fake's life, so the null from hgeCreate after it shows that the
    // fake uninstalls itself. The handle, declared later, is released first.
    FakeHGE fake;
    hgeHandle hge;
    ASSERT_EQ(hge.get(), &fake);
    EXPECT_EQ(fake.refCount, 1);
    hge->System_Log("engine %d", 1);
    KW::Log("core %s", "two");
    EXPECT_EQ(fake.logLines, (std::vector<std::string>{"engine 1", "core two"}));
    // CountLog counts lines, not occurrences: "engine 1" holds two e's and "core two" one, yet the
    // answer is 2.
    EXPECT_EQ(fake.CountLog("e"), 2);
    EXPECT_FALSE(fake.HasLog("three"));
  }
  EXPECT_EQ(hgeCreate(HGE_VERSION), nullptr);
}

TEST(FakeHGE, ServesFilesByAnySlashAndCaseAndCountsLoads) {
  FakeHGE fake;
  // The explicit length keeps the zero byte; without it the string would end after "ab" and the
  // size would be 2.
  fake.AddFile("Font\\1.fnt", std::string("ab\0c", 4));
  DWORD size = 0;
  void* data = fake.Resource_Load("font/1.FNT", &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::memcmp(data, "ab\0c", 4), 0);
  EXPECT_EQ(fake.OutstandingLoads(), 1);
  fake.Resource_Free(data);
  EXPECT_EQ(fake.OutstandingLoads(), 0);
  EXPECT_EQ(fake.Resource_Load("Font\\2.fnt", &size), nullptr);
  // A failed load is recorded as well: one hit and one miss make 2 requests.
  EXPECT_EQ(fake.loadRequests.size(), 2u);
}

TEST(FakeHGE, DataFolderLivesWithTheFake) {
  std::string path;
  {
    FakeHGE fake;
    path = fake.System_GetStateString(HGE_DATAPATH);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(path));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

namespace {
int frames = 0;
// Returning true ends the engine's loop, so the third call is the last.
bool CountFrames() { return ++frames == 3; }
} // namespace

TEST(FakeHGE, StartRunsFramesUntilTheFrameFunctionEndsIt) {
  FakeHGE fake;
  fake.System_SetState(HGE_FRAMEFUNC, CountFrames);
  fake.SetDelta(0.25f);
  std::vector<int> scripted;
  fake.onFrame = [&](int i) { scripted.push_back(i); };
  frames = 0;
  EXPECT_TRUE(fake.System_Start());
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(scripted, (std::vector<int>{0, 1, 2}));
  // The last frame counts too: 3 x 0.25 s.
  EXPECT_FLOAT_EQ(fake.Timer_GetTime(), 0.75f);
}

TEST(FakeHGE, ChannelsPlayUntilPausedOrStopped) {
  FakeHGE fake;
  // This load fails because the file is not served yet, but it is still recorded, hence the 2
  // loads counted at the end.
  EXPECT_EQ(fake.Stream_Load("Sound\\boom.ogg"), 0u);
  fake.AddFile("sound/boom.ogg", "");
  const HSTREAM s = fake.Stream_Load("Sound\\boom.ogg");
  ASSERT_NE(s, 0u);
  // The volume of 140 is above the range and is kept as 100.
  const HCHANNEL c = fake.Stream_Play(s, true, 140);
  EXPECT_TRUE(fake.Channel_IsPlaying(c));
  EXPECT_EQ(fake.channels[c].volume, 100);
  fake.Channel_Pause(c);
  EXPECT_FALSE(fake.Channel_IsPlaying(c));
  fake.Channel_Resume(c);
  EXPECT_TRUE(fake.Channel_IsPlaying(c));
  fake.Channel_Stop(c);
  EXPECT_FALSE(fake.Channel_IsPlaying(c));
  ASSERT_EQ(fake.Plays().size(), 1u);
  EXPECT_EQ(fake.Plays()[0].name, "Sound\\boom.ogg");
  EXPECT_TRUE(fake.Plays()[0].loop);
  EXPECT_EQ(fake.CountSound(FakeHGE::SoundKind::Load), 2);
}

TEST(FakeHGE, TexturesAndTargets) {
  FakeHGE fake;
  fake.AddTexture("Texture\\3", 64, 32);
  const HTEXTURE tex = fake.Texture_Load("texture/3");
  ASSERT_NE(tex, 0u);
  EXPECT_EQ(fake.Texture_GetWidth(tex), 64);
  // The locked region starts at column 2 of row 1, so its first pixel is number 1 x 64 + 2 of the
  // whole texture.
  DWORD* pixels = fake.Texture_Lock(tex, false, 2, 1, 4, 4);
  ASSERT_NE(pixels, nullptr);
  pixels[0] = 0xFF00FF00;
  fake.Texture_Unlock(tex);
  EXPECT_EQ(fake.textures[tex].pixels[64 + 2], 0xFF00FF00u);

  // A served PNG is decoded as the engine decodes it, pixels and all.
  const std::string png = PictureFiles::SolidPng(256, 2, 0x80102030);
  const HTEXTURE fromPng = fake.Texture_LoadFromMemory(png.data(), static_cast<DWORD>(png.size()));
  EXPECT_EQ(fake.Texture_GetWidth(fromPng), 256);
  EXPECT_EQ(fake.Texture_GetHeight(fromPng), 2);
  // Pixel 300 of a picture 256 wide lies in row 1, so the second row must have been decoded too.
  EXPECT_EQ(fake.textures[fromPng].pixels[300], 0x80102030u);
  const std::string damaged = PictureFiles::PngWithLongBackgroundChunk();
  EXPECT_EQ(fake.Texture_LoadFromMemory(damaged.data(), static_cast<DWORD>(damaged.size())), 0u);

  const HTARGET target = fake.Target_Create(8, 8, false);
  ASSERT_NE(target, 0u);
  fake.Gfx_BeginScene(target);
  fake.Gfx_SetClipping(1, 2, 3, 4);
  hgeQuad quad;
  quad.tex = tex;
  quad.v[2].col = 0x80FFFFFF;
  // The record takes the target and clipping in force at this call, along with the quad's own
  // colours.
  fake.Gfx_RenderQuad(&quad);
  fake.Gfx_EndScene();
  ASSERT_EQ(fake.drawCalls.size(), 1u);
  EXPECT_EQ(fake.drawCalls[0].target, target);
  EXPECT_EQ(fake.drawCalls[0].col[2], 0x80FFFFFFu);
  EXPECT_EQ(fake.drawCalls[0].clip, (FakeHGE::ClipRect{1, 2, 3, 4}));
  fake.failTargets = true;
  EXPECT_EQ(fake.Target_Create(8, 8, false), 0u);
}

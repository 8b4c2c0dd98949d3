// The texture cache: module requests, one texture per LoadNext, on-demand loads, and a progress that reaches 1.0
// once everything requested was loaded or tried, in every order.
#include "engine/pictures/CResourceCache.h"

#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

using namespace KW::HGENS;

class CResourceCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 5; ++i) cache->AddTexture("t" + std::to_string(i));
    for (int i : {0, 1, 2}) cache->AddModuleTexture("splash", i);
    for (int i : {2, 3}) cache->AddModuleTexture("menu", i);
    for (int i : {0, 1, 3}) hge.AddTexture("Texture\\" + std::to_string(i) + ".png", 8, 8); // 2 and 4 are missing
  }
  void TearDown() override { cache->ReleaseAll(); }
  int LoadsOf(int id) const {
    int n = 0;
    for (const auto& name : hge.textureLoads) n += name == "Texture\\" + std::to_string(id) + ".png";
    return n;
  }
  FakeHGE hge;
  KW::THolder<CResourceCache> cache = CResourceCache::GetInstance();
};

TEST_F(CResourceCacheTest, ProgressIsOneBeforeAnyRequestAndForUnknownModules) {
  EXPECT_FLOAT_EQ(cache->GetProgress(), 1.f);
  cache->RequestModule("nothing");
  cache->CommitRequests();
  EXPECT_FLOAT_EQ(cache->GetProgress(), 1.f);
}

TEST_F(CResourceCacheTest, EveryOrderOfLoadsReachesOne) {
  // Steps: 'n' LoadNext, a digit GetTexture of that id, 'c' request all and commit.
  const char* orders[] = {"nnn", "0nnn", "2nnn", "nn0n", "n4nnn", "3n2nn", "nc nnnn", "n0c nnnn", "4c0nnnnn"};
  for (const char* order : orders) {
    cache->ReleaseAll();
    cache = CResourceCache::GetInstance();
    hge.textureLoads.clear();
    SetUp();
    cache->RequestModule("splash");
    cache->CommitRequests();
    for (const char* step = order; *step; ++step) {
      if (*step == 'n') cache->LoadNext();
      else if (*step == 'c') cache->RequestAllModules(), cache->CommitRequests();
      else if (*step != ' ') cache->GetTexture(*step - '0');
    }
    for (int i = 0; i < 8; ++i) cache->LoadNext(); // walk to the end whatever is left
    EXPECT_GE(cache->GetProgress(), 1.f) << order;
    for (int id : {0, 1, 3}) EXPECT_LE(LoadsOf(id), 1) << order << " texture " << id;
  }
}

TEST_F(CResourceCacheTest, ProgressCountsLoadsAndFailuresOfTheWorkingSet) {
  cache->RequestModule("splash");
  cache->RequestModule("menu"); // texture 2 is in both: one entry
  cache->CommitRequests();
  ASSERT_EQ(cache->GetWorkingSetSize(), 4);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    cache->LoadNext();
    progress.push_back(cache->GetProgress());
  }
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f, 1.f}));
  EXPECT_EQ(LoadsOf(2), 1); // a failed load counts too
}

TEST_F(CResourceCacheTest, OnDemandLoadsJoinTheWorkingSetAndAreCountedOnce) {
  EXPECT_NE(cache->GetTexture(3), 0u);
  EXPECT_TRUE(hge.HasLog("Texture 3 now loading"));
  EXPECT_FLOAT_EQ(cache->GetProgress(), 1.f); // 1 of 1
  EXPECT_NE(cache->GetTexture(3), 0u);
  EXPECT_EQ(hge.CountLog("Texture 3 now loading"), 1);
  EXPECT_EQ(cache->GetTexture(2), 0u); // missing: tried again on every request
  EXPECT_EQ(cache->GetTexture(2), 0u);
  EXPECT_EQ(hge.CountLog("Texture 2 now loading"), 2);
  EXPECT_EQ(cache->GetTexture(-1), 0u);
  EXPECT_EQ(cache->GetTexture(17), 0u);
  EXPECT_TRUE(hge.HasLog("Texture 17 not found"));
  EXPECT_EQ(cache->GetWorkingSetSize(), 2);
}

TEST_F(CResourceCacheTest, ATextureThatFailedOnDemandCountsOnceWhenTheWalkReachesIt) {
  EXPECT_EQ(cache->GetTexture(2), 0u); // missing: tried, and counted as tried
  EXPECT_FLOAT_EQ(cache->GetProgress(), 1.f);
  cache->RequestModule("splash");
  cache->CommitRequests(); // 2 walks first, having joined first
  std::vector<float> progress{cache->GetProgress()};
  for (int i = 0; i < 4; ++i) {
    cache->LoadNext();
    progress.push_back(cache->GetProgress());
  }
  EXPECT_EQ(progress, (std::vector<float>{1.f / 3, 1.f / 3, 2.f / 3, 1.f, 1.f}));
}

TEST_F(CResourceCacheTest, ModuleTexturesOutsideTheTableAreRefused) {
  cache->AddModuleTexture("splash", 5);
  cache->AddModuleTexture("splash", -1);
  EXPECT_EQ(cache->GetModuleTextures("splash")->size(), 3u);
  EXPECT_TRUE(hge.HasLog("Texture 5 not found"));
}

// A texture that loads from neither file is logged once, by the walk or on demand, however often it is tried.
TEST_F(CResourceCacheTest, ATextureThatLoadsFromNeitherFileIsLoggedOnce) {
  hge.AddFile("Texture\\4.png", "not a picture at all");
  cache->RequestAllModules();
  cache->CommitRequests();
  for (int i = 0; i < 4; ++i) cache->LoadNext();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache->GetTexture(2), 0u);
    EXPECT_EQ(cache->GetTexture(4), 0u);
  }
  EXPECT_NE(cache->GetTexture(0), 0u);
  for (const char* path : {"Texture\\2", "Texture\\4"}) {
    int lines = 0;
    for (const std::string& line : hge.logLines)
      lines += line == std::string("Can't load texture ") + path + ": neither " + path + ".png nor " + path + ".jp2 loads";
    EXPECT_EQ(lines, 1) << path;
  }
}

} // namespace

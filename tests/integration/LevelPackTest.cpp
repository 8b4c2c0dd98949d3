// The built pack holds the test levels, and the board's level reader reads them through the real engine.
#include "game/field/level/CLevelDescription.h"
#include "tests/integration/SdlTestEngine.h"

namespace {

class LevelPackTest : public SdlTestEngine {};

TEST_F(LevelPackTest, TestLevelsLoadFromThePack) {
  ASSERT_TRUE(Start());
  const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
  ASSERT_NE(gameDir, nullptr);
  ASSERT_TRUE(engine->Resource_AttachPack((std::string(gameDir) + "/resource.dat").c_str()));
  struct Case {
    int level, goalType, goalCount, rows;
    const wchar_t* word;
  } cases[] = {{1, 0, 60, 7, L""}, {2, 1, 3, 7, L"TAR"}, {3, 4, 2, 6, L""}};
  for (const Case& c : cases) {
    CLevelDescription level;
    ASSERT_TRUE(level.Load(c.level)) << c.level;
    EXPECT_EQ(level.goalType, c.goalType) << c.level;
    EXPECT_EQ(level.goalCount, c.goalCount) << c.level;
    EXPECT_EQ(level.GetRowCount(), c.rows) << c.level;
    EXPECT_EQ(level.word, c.word) << c.level;
  }
  CLevelDescription missing;
  EXPECT_FALSE(missing.Load(80));
  engine->System_Shutdown();
}

} // namespace

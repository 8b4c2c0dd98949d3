// A short soak of the whole game under seeded random input (GameSoak.h): it keeps running its frames, its board
// takes moves, it goes through its screens, and nothing it asks the pack for is missing. bench_soak runs long ones.
#include "tests/integration/GameSoak.h"
#include "tests/integration/SdlTestEngine.h"

#include <fstream>
#include <sstream>

namespace {

class GameSoakTest : public SdlTestEngine {};

TEST_F(GameSoakTest, TheWholeGamePlaysOnUnderRandomInput) {
  const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
  ASSERT_NE(gameDir, nullptr);
  CGameSoak soak(*engine, 4, gameDir, Path("soak.log"));
  ASSERT_TRUE(soak.Run(4000, 1000));
  const CGameSoak::Figures& figures = soak.Result();
  EXPECT_EQ(figures.frames, 4000);
  for (const char* screen : {"splash_screen2", "splash_screen", "main_screen", "game_process_screen"})
    EXPECT_GT(figures.screens.count(screen), 0u) << screen;
  EXPECT_GT(figures.boardMoves, 5);
  std::ifstream in(Path("soak.log"));
  std::stringstream log;
  log << in.rdbuf();
  EXPECT_EQ(log.str().find("not found"), std::string::npos) << log.str();
  EXPECT_EQ(log.str().find("NOT FOUND"), std::string::npos) << log.str();
}

} // namespace

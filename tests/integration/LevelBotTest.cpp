// The level bot on the built pack: it wins a level through the in-game screen with a new player's hints and
// reports what the game counted, and it stops at its frame bound.
#include "game/app/players/CPlayerManager.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/level/CLevelDescription.h"
#include "tests/support/bot/HeadlessGame.h"
#include "tests/support/bot/LevelBot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class LevelBotTest : public ::testing::Test {
protected:
  void SetUp() override {
    const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
    ASSERT_NE(gameDir, nullptr);
    game = std::make_unique<HeadlessGame>(gameDir);
    ASSERT_TRUE(game->Started()) << game->Error();
  }
  void TearDown() override { game.reset(); }

  std::unique_ptr<HeadlessGame> game;
};

TEST_F(LevelBotTest, TheBotWinsTheWordLevelAndReportsWhatTheGameCounted) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    CGameProcessScreen* screen = game->OpenLevel(2, seed);
    ASSERT_NE(screen, nullptr);
    const int before = game->FramesRun();
    LevelBot bot(*game);
    const BotResult result = bot.Play();
    ASSERT_TRUE(result.Won()) << result.reason;
    EXPECT_EQ(screen->GetOutcome(), "win");
    EXPECT_GE(result.moves, 1);
    EXPECT_EQ(result.moves, screen->GetField().movesMade);
    // The won level's score is what the new player's total holds now.
    EXPECT_GT(result.score, 0);
    EXPECT_EQ(result.score, CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_TOTAL_SCORE]);
    EXPECT_EQ(result.frames, game->FramesRun() - before);
    EXPECT_TRUE(screen->GetField().GetStrategy()->IsGoalReached());
  }
  // Sounds end as they do on a real device: the game forgets them, and long runs keep their speed.
  EXPECT_LE(game->Engine().channels.size(), 32u);
}

TEST_F(LevelBotTest, ANewPlayerIsNeverLockedOnTheFirstLevelWhateverTheFillDeals) {
  // The tutorial forces one swap on this level; on a board where it makes no line the board opens instead.
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    ASSERT_NE(game->OpenLevel(1, seed), nullptr);
    LevelBot bot(*game);
    const BotResult result = bot.Play();
    EXPECT_TRUE(result.Won()) << result.reason;
  }
}

TEST_F(LevelBotTest, WithNoMoveLeftTheBotTurnsAWhirlwindAndThenLosesTheLevel) {
  // Sixteen colours in two rows, each once: no swap makes a line, nor does any turn of a ring.
  CLevelDescription level;
  level.grid.assign(2, std::vector<SLevelCell>(8));
  for (int i = 0; i < 16; ++i) level.grid[i / 8][i % 8] = SLevelCell{0, i + 1, 0};
  level.weights.assign(18, 10);
  level.weights[17] = 0;
  level.goalType = 0;
  level.goalCount = 100;
  level.offsetX = 200;
  level.offsetY = 200;
  game->ServeLevel(4, level.Serialize());
  CGameProcessScreen* screen = game->OpenLevel(4, 1);
  ASSERT_NE(screen, nullptr);
  screen->GetField().whirlwindCharge = 10;
  LevelBot bot(*game);
  const BotResult result = bot.Play();
  EXPECT_EQ(result.outcome, BotResult::Outcome::Lost) << result.reason;
  EXPECT_EQ(result.whirlwinds, 1);
  EXPECT_EQ(result.moves, 0);
  EXPECT_EQ(screen->GetOutcome(), "no_more_moves");
  // The whirlwind's one-time picture came first, read by its "ok".
  EXPECT_FALSE(CPlayerManager::Instance().GetCurrentProfile().whirlwindHint);
}

TEST_F(LevelBotTest, TheBotGivesUpAtItsFrameBound) {
  ASSERT_NE(game->OpenLevel(2, 1), nullptr);
  LevelBot bot(*game);
  const BotResult result = bot.Play(100);
  EXPECT_EQ(result.outcome, BotResult::Outcome::GaveUp);
  EXPECT_EQ(result.reason, "no end after 100 frames");
  // A gesture under way is finished: a click and its frames.
  EXPECT_GE(result.frames, 100);
  EXPECT_LT(result.frames, 110);
}

} // namespace

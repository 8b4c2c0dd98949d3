// The built pack holds the 80 levels, read by the board's level reader through the real engine, and each is a level
// a player can play: its goal has what it needs on the board, its bag at least three colours, and its board lies
// on the screen clear of the HUD.
#include "game/field/common/CFieldGeometry.h"
#include "game/field/common/FieldIds.h"
#include "game/field/level/CLevelDescription.h"
#include "tests/integration/SdlTestEngine.h"

#include <cmath>
#include <set>

namespace {

class LevelPackTest : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AttachThePack());
  }
  void TearDown() override {
    CFieldGeometry::Instance().SetForLevel(0.f, 0.f);
    engine->System_Shutdown();
    SdlTestEngine::TearDown();
  }
};

// What the in-game layout keeps for itself (content/script/game.as): the HUD strip over the top 84 pixels, the word
// scroll from y 530 down on word levels, and the whirlwind meter's click square, 25 pixels round (63, 491).
constexpr float kHudBottom = 84.f, kScrollTop = 530.f, kPictureHalf = 32.f, kClickHalf = 24.f;

// The problems of one level's board on the screen, as text.
std::string ScreenProblems(const CLevelDescription& level) {
  std::string problems;
  CFieldGeometry& geometry = CFieldGeometry::Instance();
  geometry.SetForLevel(level.offsetX, level.offsetY);
  const float bottom = level.word.empty() ? 600.f : kScrollTop;
  for (int r = 0; r < level.GetRowCount(); ++r)
    for (int c = 0; c < level.GetColumnCount(); ++c) {
      if (level.GetSubstrate(r, c) < 0) continue;
      const KW::TPoint<float> p = geometry.CellToPoint(r, c);
      const std::string at = " " + std::to_string(r) + "," + std::to_string(c);
      if (p.x - kPictureHalf < 0.f || p.x + kPictureHalf > 800.f) problems += at + " off the screen's sides";
      if (p.y - kPictureHalf < kHudBottom) problems += at + " under the HUD";
      if (p.y + kPictureHalf > bottom) problems += at + (level.word.empty() ? " below the screen" : " on the scroll");
      if (std::fabs(p.x - 63.f) < 25.f + kClickHalf && std::fabs(p.y - 491.f) < 25.f + kClickHalf)
        problems += at + " on the whirlwind's square";
    }
  return problems;
}

int CountCells(const CLevelDescription& level, int substrate) {
  int n = 0;
  for (const auto& row : level.grid)
    for (const SLevelCell& cell : row) n += cell.substrate == substrate;
  return n;
}

TEST_F(LevelPackTest, EveryLevelLoadsAndHoldsWhatItsGoalNeedsOnAScreenClearOfTheHud) {
  std::set<int> goals;
  for (int number = 1; number <= CLevelDescription::kLevelCount; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    CLevelDescription level;
    ASSERT_TRUE(level.Load(number));
    goals.insert(level.goalType);
    EXPECT_EQ(level.background, CLevelDescription::LevelTable()[number - 1].stage);
    int colours = 0, weights = 0;
    for (int type = 0; type < static_cast<int>(level.weights.size()); ++type) {
      weights += level.weights[type];
      colours += type >= CHIP_FIRST_COLOUR && type <= CHIP_LAST_COLOUR && level.weights[type] > 0;
    }
    EXPECT_GE(colours, 3);
    EXPECT_LT(weights, 32768);
    EXPECT_EQ(ScreenProblems(level), "");
    int pockets = 0, gates = 0;
    for (const SSpecialCell& special : level.specialCells) (special.kind == BLOCK_POCKET ? pockets : gates) += 1;
    switch (level.goalType) {
    case 1:
      EXPECT_FALSE(level.word.empty());
      for (const SLevelLetter& letter : level.letters) EXPECT_NE(level.word.find(letter.character), std::wstring::npos);
      break;
    case 2: EXPECT_GT(CountCells(level, SUBSTRATE_SILVER) + CountCells(level, SUBSTRATE_GOLD), 0); break;
    case 3: EXPECT_GT(CountCells(level, SUBSTRATE_GOLD), 0); break;
    case 4:
      EXPECT_GT(level.artefactCount, 0);
      EXPECT_GT(pockets, 0);
      break;
    case 6:
      EXPECT_GT(level.goalCount, 0);
      EXPECT_EQ(gates, 2);
      break;
    case 7: EXPECT_GT(CountCells(level, SUBSTRATE_STONE), 0); break;
    default: EXPECT_GT(level.goalCount, 0); break;
    }
  }
  EXPECT_EQ(goals, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  CLevelDescription missing;
  EXPECT_FALSE(missing.Load(CLevelDescription::kLevelCount + 1));
}

} // namespace

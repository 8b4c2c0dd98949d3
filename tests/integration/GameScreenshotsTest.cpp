// Pictures of the in-game screen as a player sees it, into build/screenshots: the first level of each stage on
// its stage's background, and a level left half-played and resumed. A stage whose levels are not in the pack yet
// is shown on level 1 given that stage's background, through the test-level path the level editor uses.
#include "game/field/level/CLevelDescription.h"
#include "tests/integration/GameProcessRun.h"
#include "tests/integration/Shot.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

using GameScreenshotsTest = gameprocess::GameProcessRun;

// The number of the first level of a stage.
int FirstLevelOf(int stage) {
  const auto& table = CLevelDescription::LevelTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].stage == stage) return static_cast<int>(i) + 1;
  return 1;
}

bool InThePack(HGE* hge, int level) {
  void* file = hge->Resource_Load(CLevelDescription::FileName(level).c_str());
  if (file) hge->Resource_Free(file);
  return file != nullptr;
}

// Whether a screen point lies on a cell of the board, or near enough to one to be drawn over.
bool OnTheBoard(CGameField& field, const KW::TPoint<int>& point) {
  const CFieldGeometry& g = CFieldGeometry::Instance();
  const KW::TPoint<float> p{static_cast<float>(point.x), static_cast<float>(point.y)};
  const KW::TPoint<int> cell = g.PointToCell(p);
  for (int row = cell.x - 1; row <= cell.x + 1; ++row)
    for (int col = cell.y - 1; col <= cell.y + 1; ++col) {
      if (row < 0 || col < 0 || row >= field.GetRowCount() || col >= field.GetColumnCount()) continue;
      if (field.GetLevel().GetSubstrate(row, col) < 0) continue;
      const KW::TPoint<float> c = g.CellToPoint(KW::TPoint<int>{row, col});
      if (std::abs(c.x - p.x) < 40.f && std::abs(c.y - p.y) < 40.f) return true;
    }
  return false;
}

TEST_F(GameScreenshotsTest, TheFirstLevelOfEachStageOnItsOwnBackground) {
  // Points round the board's usual place; one that a level's cells cover is not compared.
  const std::array<KW::TPoint<int>, 8> probes{{{24, 300}, {776, 300}, {60, 560}, {740, 560}, {24, 130}, {776, 130},
                                                {400, 590}, {200, 590}}};
  constexpr Uint32 kCovered = 0xFF000000;
  std::vector<std::array<Uint32, 8>> seen;
  for (int stage = 1; stage <= CLevelDescription::kStageCount; ++stage) {
    const int level = FirstLevelOf(stage);
    CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
    profile.counters[PROFILE_LEVEL] = level;
    profile.counters[PROFILE_STAGES] = stage - 1;
    profile.noLevelInProgress = true;
    profile.savedLevel.clear();
    std::wstring testLevel;
    if (!InThePack(engine.get(), level)) {
      CLevelDescription standIn;
      ASSERT_TRUE(standIn.Load(1, L""));
      standIn.background = stage;
      const std::string path = Path("stage_" + std::to_string(stage) + ".level");
      const std::vector<std::uint8_t> bytes = standIn.Serialize();
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
      testLevel.assign(path.begin(), path.end());
    }
    (*KW::GetGameProperties())["TestLevelFromLevelEditor"] = testLevel;
    CGameProcessScreen* screen = OpenGame();
    ASSERT_NE(screen, nullptr) << "stage " << stage;
    // The stage card and any explanation read: the board waits for the first move.
    ASSERT_TRUE(PlayMoves(0)) << "stage " << stage << ": " << played.reason;
    EXPECT_EQ(screen->GetField().GetLevel().background, stage);
    const std::string name = "game_stage_" + std::to_string(stage) + ".png";
    Snapshot(name);
    Wait(2);
    Run();
    std::array<bool, 8> covered{};
    for (std::size_t i = 0; i < probes.size(); ++i) covered[i] = OnTheBoard(screen->GetField(), probes[i]);
    manager->DestroyAllScreens(); // the screen and its board go
    Shot shot(shots + "/" + name);
    ASSERT_TRUE(shot) << name;
    std::array<Uint32, 8> pixels{};
    for (std::size_t i = 0; i < probes.size(); ++i) pixels[i] = covered[i] ? kCovered : shot.At(probes[i].x, probes[i].y);
    seen.push_back(pixels);
  }
  (*KW::GetGameProperties())["TestLevelFromLevelEditor"] = L"";
  // Each stage's picture is its own: every two stages differ clearly at one probe at least.
  for (std::size_t a = 0; a < seen.size(); ++a)
    for (std::size_t b = a + 1; b < seen.size(); ++b) {
      int most = 0;
      for (std::size_t i = 0; i < probes.size(); ++i)
        if (seen[a][i] != kCovered && seen[b][i] != kCovered) most = std::max(most, Difference(seen[a][i], seen[b][i]));
      EXPECT_GT(most, 40) << "stages " << a + 1 << " and " << b + 1;
    }
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
}

TEST_F(GameScreenshotsTest, ALevelLeftAfterAMoveResumesAsItWas) {
  CGameProcessScreen* screen = OpenGame();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(PlayMoves(1)) << played.reason;
  const int score = screen->GetField().GetStrategy()->levelScore;
  ASSERT_GT(score, 0);
  // Leaving keeps the level in the player's record; the screen opened again goes on with it, with no card.
  manager->DestroyAllScreens();
  ASSERT_FALSE(CPlayerManager::Instance().GetCurrentProfile().noLevelInProgress);
  screen = OpenGame();
  ASSERT_NE(screen, nullptr);
  Wait(30);
  Snapshot("game_resumed.png");
  Wait(2);
  Run();
  EXPECT_EQ(manager->GetTopScreen()->GetName(), kGameProcessScreen);
  EXPECT_EQ(screen->GetField().GetStrategy()->levelScore, score);
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
}

} // namespace

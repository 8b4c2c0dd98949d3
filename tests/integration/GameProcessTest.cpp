// The in-game screen on the SDL engine with the built pack: level 1 from the pack's levels starts, a swap that
// makes a line is played with real mouse events, and a picture of the screen goes to build/screenshots.
#include "game/app/common/ScreenNames.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/integration/GameRun.h"

#include <cstdlib>

namespace {

using KW::THolder;

class GameProcessTest : public GameRunTest {
protected:
  void SetUp() override {
    StartGame("game.log");
    CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 1;
    std::srand(3); // the same board every run
  }
  void Click(const KW::TPoint<float>& at) { GameRunTest::Click(static_cast<int>(at.x), static_cast<int>(at.y)); }
  // Two neighbouring cells whose swap makes a line, or {-1,-1} twice.
  static std::pair<KW::TPoint<int>, KW::TPoint<int>> FindSwap(CGameField& field) {
    for (int r = 0; r < field.GetRowCount(); ++r)
      for (int c = 0; c < field.GetColumnCount(); ++c)
        for (int r2 = r; r2 <= r + 1; ++r2)
          for (int c2 = c - 1; c2 <= c + 1; ++c2) {
            const KW::TPoint<int> a{r, c}, b{r2, c2};
            if (!(r2 > r || c2 > c) || !AreNeighbours(a, b) || !field.GetChipAt(a) || !field.GetChipAt(b)) continue;
            if (!field.GetChipAt(a)->CanMove() || !field.GetChipAt(b)->CanMove()) continue;
            field.SwapChips(a, b);
            const bool line = field.FormsLine(field.GetChipKindAt(a.x, a.y), a) ||
                              field.FormsLine(field.GetChipKindAt(b.x, b.y), b);
            field.SwapChips(a, b);
            if (line) return {a, b};
          }
    return {{-1, -1}, {-1, -1}};
  }

};

TEST_F(GameProcessTest, LevelOneStartsAndASwapByMouseMakesALine) {
  manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", {}, "");
  THolder<KW::IScreen> top = manager->GetTopScreen();
  ASSERT_TRUE(top && top->GetName() == kGameProcessScreen);
  top->Activate();
  auto* screen = dynamic_cast<CGameProcessScreen*>(top.Get());
  ASSERT_NE(screen, nullptr);
  CGameField& field = screen->GetField();
  // The first stage's card comes once the screen is up: Enter sends it away.
  for (int i = 0; i < 50 && manager->GetTopScreen()->GetName() != "stage_screen"; ++i) {
    Wait(10);
    Run();
  }
  ASSERT_EQ(manager->GetTopScreen()->GetName(), "stage_screen");
  Wait(20);
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Wait(20);
  Run();
  // The board flies in and waits for a move.
  for (int i = 0; i < 50 && !(field.GetState() && field.GetState()->GetId() == STATE_IDLE); ++i) {
    Wait(10);
    Run();
  }
  ASSERT_TRUE(field.GetState());
  ASSERT_EQ(field.GetState()->GetId(), STATE_IDLE);
  ASSERT_GT(field.GetRowCount(), 0);
  const auto [a, b] = FindSwap(field);
  ASSERT_GE(a.x, 0) << "no move on the board";
  const CFieldGeometry& g = CFieldGeometry::Instance();
  Click(g.CellToPoint(a));
  Click(g.CellToPoint(b));
  Do([this] { engine->System_Snapshot((shots + "/game_process_swap.png").c_str()); });
  Wait(30);
  Run();
  // The cascade runs its course, however long it is.
  for (int i = 0; i < 50 && field.GetState()->GetId() != STATE_IDLE; ++i) {
    Wait(10);
    Run();
  }
  Do([this] { engine->System_Snapshot((shots + "/game_process.png").c_str()); });
  Wait(2);
  Run();
  // Escape opens the in-game menu over the game.
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Wait(30);
  Do([this] { engine->System_Snapshot((shots + "/game_process_menu.png").c_str()); });
  Wait(2);
  Run();
  THolder<KW::IScreen> menu = manager->GetTopScreen();
  ASSERT_EQ(menu->GetName(), "in_game_menu_screen");
  // It lies above the board and the HUD.
  EXPECT_EQ(menu->GetRoot()->GetLayer(), 1000);
  EXPECT_EQ(field.movesMade, 1);
  EXPECT_GT(field.GetStrategy()->levelScore, 0);
  EXPECT_EQ(field.GetState()->GetId(), STATE_IDLE);
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
  EXPECT_TRUE(std::filesystem::exists(shots + "/game_process.png"));
}

} // namespace

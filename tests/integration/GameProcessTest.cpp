// The in-game screen on the SDL engine with the built pack: level 1 from the pack's levels starts, a swap that
// makes a line is played with real mouse events, and a picture of the screen goes to build/screenshots.
#include "game/app/hud/CSvitok.h"
#include "tests/integration/GameProcessRun.h"

#include <filesystem>

namespace {

using GameProcessTest = gameprocess::GameProcessRun;
using KW::THolder;

TEST_F(GameProcessTest, LevelOneStartsAndASwapByMouseMakesALine) {
  CGameProcessScreen* screen = OpenGame();
  ASSERT_NE(screen, nullptr);
  CGameField& field = screen->GetField();
  // The first stage's card comes once the screen is up: Enter sends it away; the board flies in and waits.
  ASSERT_TRUE(PassStageCard());
  ASSERT_TRUE(WaitForIdle(field));
  ASSERT_GT(field.GetRowCount(), 0);
  ASSERT_TRUE(PlaySwap(field)) << "no move on the board";
  Snapshot("game_process_swap.png");
  Wait(30);
  Run();
  // The cascade runs its course, however long it is.
  ASSERT_TRUE(WaitForIdle(field));
  Snapshot("game_process.png");
  Wait(2);
  Run();
  // Escape opens the in-game menu over the game.
  PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Wait(30);
  Snapshot("game_process_menu.png");
  Wait(2);
  Run();
  THolder<KW::IScreen> menu = manager->GetTopScreen();
  ASSERT_EQ(menu->GetName(), "in_game_menu_screen");
  // It lies above the board, the HUD and the word scroll.
  EXPECT_GT(menu->GetRoot()->GetLayer(), CSvitok::kLayer);
  EXPECT_EQ(field.movesMade, 1);
  EXPECT_GT(field.GetStrategy()->levelScore, 0);
  EXPECT_EQ(field.GetState()->GetId(), STATE_IDLE);
  const std::string log = Log();
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
  EXPECT_TRUE(std::filesystem::exists(shots + "/game_process.png"));
}

} // namespace

// The in-game screen on the SDL engine with the built pack: a new player starts level 1 from the pack's levels,
// reads the stage card and the tutorial and makes the first move with real mouse events, and a picture of the
// screen goes to build/screenshots.
#include "game/app/hud/CSvitok.h"
#include "tests/integration/GameProcessRun.h"

#include <filesystem>

namespace {

using GameProcessTest = gameprocess::GameProcessRun;
using KW::THolder;

TEST_F(GameProcessTest, ANewPlayerReadsTheTutorialAndMakesTheFirstMoveByMouse) {
  CGameProcessScreen* screen = OpenGame();
  ASSERT_NE(screen, nullptr);
  CGameField& field = screen->GetField();
  // The stage card and the first explanation, the tutorial's move (or, where this board cannot make it, one of
  // the player's own), its cascade, and the explanation that follows.
  ASSERT_TRUE(PlayMoves(1)) << played.reason;
  EXPECT_NE(Log().find("Create screen \"stage_screen\""), std::string::npos);
  const CPlayerProfile& player = CPlayerManager::Instance().GetCurrentProfile();
  EXPECT_TRUE(!player.tutorialHints[0] || Log().find("Tutorial step 0 dropped") != std::string::npos);
  EXPECT_FALSE(player.tutorialHints[2]);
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

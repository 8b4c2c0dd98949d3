// The game's questions and hint windows on the SDL engine with the built pack: the level-in-progress question
// answered by a click, the no-more-moves question, a level number typed into the cheat screen, a tutorial
// explanation and a new bonus's picture with its pointer; nothing missing from the pack.
#include "core/input/CGameProperties.h"
#include "game/app/hints/CHintScreen.h"
#include "game/app/menus/CTarnoviaChangePlayerMenuScreen.h"
#include "game/app/hints/CHintScreen2.h"
#include "game/app/play/CCheatScreen.h"
#include "game/app/play/CContinueRestartCancelMenuScreen.h"
#include "game/app/play/CNoMoreMoves.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/integration/ScriptedScreens.h"

namespace {

class QuestionScreensTest : public scripted::ScriptedScreens {
protected:
  void SetUp() override {
    ScriptedScreens::SetUp();
    manager->RegisterScreen("continue_restart_cancel_menu_screen", &CContinueRestartCancelMenuScreen::Create);
    manager->RegisterScreen("cheat_screen", &CCheatScreen::Create);
    manager->RegisterScreen("no_more_moves", &CNoMoreMoves::Create);
    manager->RegisterScreen("hint_screen", &CHintScreen::Create);
    manager->RegisterScreen("hint_screen_2", &CHintScreen2::Create);
  }
  void TearDown() override {
    CPlayerManager::Instance().GetCurrentProfile().Reset();
    ScriptedScreens::TearDown();
  }
};

TEST_F(QuestionScreensTest, EachQuestionShowsAndAnswers) {
  CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 14;
  CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_TOTAL_SCORE] = 930;
  Open("continue_restart_cancel_menu_screen", "main_menu.continue_restart_cancel_menu");
  Wait(20);
  Snapshot("continue_restart_cancel_screen.png");
  Click(296, 364); // "restart"
  Wait(20);
  Run();
  Open("no_more_moves", "main_menu.hint_nomoves");
  Wait(20);
  Snapshot("no_more_moves_screen.png");
  Click(500, 360); // "no"
  Wait(5);
  Run();
  Open("cheat_screen", "screen_game.cheat_screen");
  Wait(20);
  Do([] { PushText("1"); });
  Do([] { PushText("2"); });
  Wait(2);
  Snapshot("cheat_screen.png");
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Wait(20);
  Run();
  EXPECT_EQ(results, (std::vector<std::string>{"continue_restart_cancel_menu_screen:restart", "no_more_moves:no",
                                               "cheat_screen:ok"}));
  EXPECT_EQ(KW::GetGameProperties()->GetInt("LevelNumber"), 12);
  ExpectCleanLog();
}

// Escape and Enter on each question, with real key events: the keys a question binds answer it, the others leave it
// open. "Leave Tarnovia?" and the other yes-or-no questions, the level in progress and no more moves are answered
// only by their buttons.
TEST_F(QuestionScreensTest, EachQuestionTakesOnlyItsOwnKeys) {
  const struct {
    const char* type;
    const char* layout;
    const char* argument;
    SDL_Keycode key;
    SDL_Scancode code;
    const char* result; // empty: the question stays open
  } cases[] = {
      {"confirm_screen", "main_menu.confirm_screen", "confirm_exit", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, ""},
      {"confirm_screen", "main_menu.confirm_screen", "confirm_exit", SDLK_RETURN, SDL_SCANCODE_RETURN, ""},
      {"confirm_screen", "main_menu.confirm_screen", "confirm_remove", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, ""},
      {"continue_restart_cancel_menu_screen", "main_menu.continue_restart_cancel_menu", "", SDLK_ESCAPE,
       SDL_SCANCODE_ESCAPE, ""},
      {"continue_restart_cancel_menu_screen", "main_menu.continue_restart_cancel_menu", "", SDLK_RETURN,
       SDL_SCANCODE_RETURN, ""},
      {"no_more_moves", "main_menu.hint_nomoves", "", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, ""},
      {"no_more_moves", "main_menu.hint_nomoves", "", SDLK_RETURN, SDL_SCANCODE_RETURN, ""},
      {"cheat_screen", "screen_game.cheat_screen", "", SDLK_RETURN, SDL_SCANCODE_RETURN, ""}, // no digit yet
      {"cheat_screen", "screen_game.cheat_screen", "", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "back"},
      {"new_player_screen", "main_menu.newplayer_screen", "", SDLK_RETURN, SDL_SCANCODE_RETURN, ""}, // no name yet
      {"new_player_screen", "main_menu.newplayer_screen", "", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "back"},
      {"change_player_screen", "main_menu.changeplayer_screen", "", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "back"},
      {"change_player_screen", "main_menu.changeplayer_screen", "", SDLK_RETURN, SDL_SCANCODE_RETURN, "back"},
  };
  manager->RegisterScreen("change_player_screen", &CTarnoviaChangePlayerMenuScreen::Create);
  CPlayerManager::Instance().AddPlayer(L"Ann");
  CPlayerManager::Instance().currentPlayer = L"Ann";
  for (const auto& c : cases) {
    results.clear();
    Open(c.type, c.layout, c.argument);
    Wait(20); // "_show"
    Key(c.key, c.code);
    Wait(20); // "_hide" when it leaves
    Do([this, &c] {
      if (*c.result) return;
      EXPECT_EQ(manager->GetTopScreen()->GetName(), c.type) << c.argument << " closed on " << SDL_GetKeyName(c.key);
      manager->DestroyScreen(c.type);
    });
    Wait(1);
    Run();
    const std::vector<std::string> expected =
        *c.result ? std::vector<std::string>{std::string(c.type) + ":" + c.result} : std::vector<std::string>{};
    EXPECT_EQ(results, expected) << c.type << " " << c.argument << " " << SDL_GetKeyName(c.key);
  }
  CPlayerManager::Instance() = CPlayerManager();
  ExpectCleanLog();
}

TEST_F(QuestionScreensTest, ATutorialExplanationAndANewBonusPictureWithItsPointer) {
  Open("hint_screen", "hint_ingame_1.hint_1");
  Wait(20);
  Snapshot("hint_screen.png");
  Click(400, 364); // "ok"
  Wait(20);
  Run();
  KW::GetGameProperties()->SetInt("NewBonusX", 300);
  KW::GetGameProperties()->SetInt("NewBonusY", 460);
  Open("hint_screen_2", "bonus_hint.bonus_2");
  Wait(20);
  Snapshot("hint_screen_2.png");
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Wait(20);
  Run();
  EXPECT_EQ(results, (std::vector<std::string>{"hint_screen:ok", "hint_screen_2:ok"}));
  ExpectCleanLog();
}

} // namespace

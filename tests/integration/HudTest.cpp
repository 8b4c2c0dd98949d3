// The HUD of the in-game screen on the SDL engine with the built pack, as a player finds it on a level of the
// pack: the word of a word level written on its scroll.
#include "game/app/play/CGameProcessScreen.h"
#include "game/app/hud/CSvitok.h"
#include "tests/integration/ScriptedGame.h"

#include <SDL_image.h>

namespace {

class HudTest : public scripted::ScriptedGame {
protected:
  // Plays on from the main menu: the level in progress is continued.
  void ContinueTheLevel() {
    OpenMainMenu();
    Wait(30);
    ClickControl("play");
    WaitFor("continue_restart_cancel_menu_screen");
    ClickControl("continue");
    WaitFor("game_process_screen");
    Wait(250); // the board flies in and settles
  }
  CGameProcessScreen* Game() {
    return dynamic_cast<CGameProcessScreen*>(manager->FindScreen("game_process_screen").Get());
  }
  // The centre of each letter of the word, as the scroll shows it now.
  void ReadLetters() {
    Do([this] {
      CSvitok* scroll = Game() ? Game()->GetHud().GetWordScroll() : nullptr;
      ASSERT_NE(scroll, nullptr);
      EXPECT_TRUE(scroll->IsVisible());
      for (int i = 0; i < static_cast<int>(scroll->GetWord().size()); ++i) letters.push_back(scroll->GetLetterCenter(i));
    });
  }
  // Pixels of the screenshot inside the rectangle that are much darker than the parchment.
  int DarkPixels(const std::string& name, const KW::CRect& r) {
    SDL_Surface* png = IMG_Load((shots + "/" + name).c_str());
    if (!png) return -1;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    int dark = 0;
    for (int y = std::max(0, r.top); y < std::min(600, r.bottom); ++y)
      for (int x = std::max(0, r.left); x < std::min(800, r.right); ++x) {
        const Uint32 p = static_cast<const Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x];
        dark += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300;
      }
    SDL_FreeSurface(rgb);
    return dark;
  }

  std::vector<KW::TPoint<float>> letters;
};

TEST_F(HudTest, TheWordOfALevelWithLettersStandsOnItsScrollAlsoWhenTheLevelIsResumed) {
  CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 2; // "TAR" to collect
  ContinueTheLevel();
  ReadLetters();
  Snapshot("word_level.png");
  // Back to the main menu, which keeps the level in progress, and on with it.
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("in_game_menu_screen");
  ClickControl("menu");
  WaitFor("main_screen");
  ContinueTheLevel();
  ReadLetters();
  Snapshot("word_level_resumed.png");
  Run();
  ASSERT_EQ(letters.size(), 6u);
  for (const KW::TPoint<float>& p : letters) {
    // The scroll's paper lies along the bottom of the screen, 150 to 650 across and 540 to 586 down.
    EXPECT_GT(p.x, 150.f);
    EXPECT_LT(p.x, 650.f);
    EXPECT_GT(p.y, 530.f);
    EXPECT_LT(p.y, 590.f);
  }
  // The letters are written there: dark strokes on the paper.
  for (const char* shot : {"word_level.png", "word_level_resumed.png"})
    EXPECT_GT(DarkPixels(shot, KW::CRect{200, 542, 600, 584}), 40) << shot;
  ExpectCleanLog();
}

} // namespace

// The main menu on the SDL engine with the built pack: the menu of a returning player, then the stage map with
// the opened stages bright and a stage pointed at; the high scores with a new entry and the help over the menu,
// and every help page with its picture. Each in a screenshot, with nothing missing from the pack.
#include "core/input/CGameProperties.h"
#include "game/app/menus/CHelpScreen.h"
#include "game/app/menus/CHighScoreScreen.h"
#include "game/app/menus/CMainMenuScreen.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/integration/ScriptedFrames.h"
#include "tests/integration/Shot.h"

#include <SDL_image.h>

namespace {

class MainMenuTest : public ScriptedRunTest {
protected:
  void SetUp() override {
    StartRun("mainmenu.log");
    manager->RegisterScreen("main_screen", &CMainMenuScreen::Create);
    manager->RegisterScreen("high_score_screen", &CHighScoreScreen::Create);
    manager->RegisterScreen("help_screen", &CHelpScreen::Create);
    // The game reads the stage map beside its executable; here that is the test program's folder.
    mapCopy = engine->Resource_MakePath("TarnoviaMap.dat");
    std::filesystem::copy_file(game + "/TarnoviaMap.dat", mapCopy, std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override {
    ScriptedRunTest::TearDown();
    CPlayerManager::Instance() = CPlayerManager();
    if (!mapCopy.empty()) std::filesystem::remove(mapCopy);
  }

  // Opens a child over the main menu, as the game does for its commands.
  void OpenOverMenu(const std::string& type, const std::string& layout) {
    Do([this, type, layout] {
      manager->CreateAndActivateScreen(type, layout, manager->FindScreen("main_screen")->GetScene(), "");
    });
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Do([] {});
  }
  // Runs the steps scheduled so far.
  void Run() {
    engine->System_Start();
    steps.clear();
    nextStep = 0;
  }
  // The pixel of a screenshot as 0xRRGGBB.
  static Uint32 Pixel(SDL_Surface* shot, int x, int y) {
    return static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xFFFFFF;
  }
  SDL_Surface* Shot(const std::string& name) {
    SDL_Surface* png = IMG_Load((shots + "/" + name).c_str());
    if (!png) return nullptr;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    return rgb;
  }

  // A player who has been here before: no first-visit bubble over the menu.
  void ReturningPlayer() {
    CPlayerManager& store = CPlayerManager::Instance();
    store.AddPlayer(L"Ann");
    store.currentPlayer = L"Ann";
    store.GetProfile(L"Ann").mainMenuHintPending = false;
  }

  std::string mapCopy;
};

// The most colourful pixel of a grid over the place of a help page's picture: the panel and its well are slate
// blue, a picture of gems and cells is not.
int MostColourOfHelpPicture(const Shot& shot) {
  int most = 0;
  for (int y = 296; y <= 440; y += 4)
    for (int x = 130; x <= 670; x += 4) {
      const Uint32 p = shot.At(x, y);
      most = std::max(most, std::max({Red(p), Green(p), Blue(p)}) - std::min({Red(p), Green(p), Blue(p)}));
    }
  return most;
}

TEST_F(MainMenuTest, TheMenuAndTheStageMapOfAPlayerWithTwoTrophies) {
  CPlayerManager& store = CPlayerManager::Instance();
  store.AddPlayer(L"Ann");
  store.currentPlayer = L"Ann";
  store.GetProfile(L"Ann").counters[PROFILE_STAGES] = 2;
  Open("main_screen", "main_menu.main_menu");
  Wait(30);
  Snapshot("main_menu.png");
  Press(695, 208); // "play"
  Do([] { PushMouse(SDL_MOUSEMOTION, 300, 470); }); // over stage 3
  Wait(60);
  Snapshot("stage_map.png");
  Run();
  ExpectCleanLog();

  SDL_Surface* menu = Shot("main_menu.png");
  ASSERT_NE(menu, nullptr);
  // The first-visit bubble is cream.
  const Uint32 bubble = Pixel(menu, 450, 245);
  EXPECT_GT(bubble >> 16, 0xE0u) << std::hex << bubble;
  SDL_FreeSurface(menu);

  SDL_Surface* map = Shot("stage_map.png");
  ASSERT_NE(map, nullptr);
  // Opened stage 1 shows its own green; closed stage 4, orange when open, stays faint in the backdrop.
  const Uint32 open = Pixel(map, 200, 440), closed = Pixel(map, 330, 360);
  EXPECT_GT((open >> 8) & 0xFF, 0xA0u) << std::hex << open;
  EXPECT_LT(closed >> 16, 0x90u) << std::hex << closed;
  SDL_FreeSurface(map);
}

TEST_F(MainMenuTest, TheHighScoresWithANewEntryAndTheHelpOverTheMenu) {
  ReturningPlayer();
  CPlayerManager& store = CPlayerManager::Instance();
  *std::next(store.highScores.begin(), 2) = {850, L"Ann"};
  Open("main_screen", "main_menu.main_menu");
  Wait(20);
  Do([] {
    KW::GetGameProperties()->SetInt("NewHighScore", 850);
    (*KW::GetGameProperties())["NewHighScoreName"] = L"Ann";
  });
  OpenOverMenu("high_score_screen", "screen_high.show_screen_high");
  Wait(30);
  Snapshot("high_score_screen.png");
  Do([this] { manager->DestroyScreen("high_score_screen"); });
  OpenOverMenu("help_screen", "screen_help");
  Wait(30);
  Press(600, 496); // "next"
  Wait(30);
  Snapshot("help_screen.png");
  Run();
  ExpectCleanLog();

  SDL_Surface* high = Shot("high_score_screen.png");
  ASSERT_NE(high, nullptr);
  // The bar glows gold on the third row and not on the second.
  const Uint32 marked = Pixel(high, 400, 237), plain = Pixel(high, 400, 199);
  EXPECT_GT(marked >> 16, (plain >> 16) + 0x20) << std::hex << marked << " " << plain;
  SDL_FreeSurface(high);
}

std::string Text(const KW::CRect& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + "}";
}

// The fourteen help pages, paged with "next" as a player does: each in a screenshot, each with a picture of what
// it explains under its text, and each text clear of the picture: the body's lines no wider than the picture's
// well and ending above it, the title above the body.
TEST_F(MainMenuTest, EveryHelpPageShowsAPictureOfWhatItExplains) {
  constexpr int kPages = 14;
  const auto pageShot = [](int page) { return "help_page_" + std::to_string(page) + ".png"; };
  ReturningPlayer();
  Open("main_screen", "main_menu.main_menu");
  Wait(20);
  OpenOverMenu("help_screen", "screen_help");
  Wait(40);
  for (int page = 1; page <= kPages; ++page) {
    if (page > 1) {
      Press(600, 496); // "next"
      Do([] { PushMouse(SDL_MOUSEMOTION, 790, 590); });
      Wait(40); // the old page fades out and the new one in over 500 ms
    }
    Snapshot(pageShot(page));
    Do([this, page] {
      auto* help = dynamic_cast<CHelpScreen*>(manager->FindScreen("help_screen").Get());
      ASSERT_NE(help, nullptr);
      const KW::CAnimationHandle& shown = help->GetPageAnimation(page - 1);
      ASSERT_TRUE(shown) << help->GetPageName(page - 1);
      const auto rect = [&shown](const char* name) {
        KW::IAnimation::DrawableHandle d = shown->FindDrawable(name);
        return d ? d->GetBoundingRect() : KW::CRect{};
      };
      const KW::CRect title = rect("_title"), firstLine = rect("_body"), well = rect("_well");
      // The body's box is its first line, as wide as its widest; the further lines follow one line height apart.
      const KW::HGENS::TextSpriteHandle text = KW::HGENS::FindTextElement(shown, "_body");
      ASSERT_TRUE(text && firstLine != KW::CRect{}) << help->GetPageName(page - 1);
      // A text breaks its lines at the two characters backslash and n.
      const std::wstring& words = text->GetText();
      int lines = 1;
      for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == L'\\' && (words[i + 1] == L'n' || words[i + 1] == L'N')) ++lines;
      KW::CRect body = firstLine;
      body.bottom += (lines - 1) * (firstLine.bottom - firstLine.top);
      const std::string where = help->GetPageName(page - 1) + " title " + Text(title) + " body " + Text(body) +
                                " well " + Text(well);
      EXPECT_GE(body.left, well.left) << where;
      EXPECT_LE(body.right, well.right) << where;
      EXPECT_LE(body.bottom, well.top) << where;
      EXPECT_LE(title.bottom, body.top) << where;
    });
  }
  Wait(2);
  Run();
  ExpectCleanLog();
  for (int page = 1; page <= kPages; ++page) {
    const ::Shot shot(shots + "/" + pageShot(page)); // the class, not the fixture's loader of the same name
    ASSERT_TRUE(shot) << pageShot(page);
    EXPECT_GT(MostColourOfHelpPicture(shot), 90) << pageShot(page);
  }
}

} // namespace

// The main menu on the SDL engine with the built pack: the menu of a returning player, then the stage map with
// the opened stages bright and a stage pointed at, each in a screenshot.
#include "game/app/CMainMenuScreen.h"
#include "game/app/CPlayerManager.h"
#include "tests/integration/ScriptedFrames.h"

#include <SDL_image.h>

namespace {

class MainMenuTest : public ScriptedRunTest {
protected:
  void SetUp() override {
    StartRun("mainmenu.log");
    manager->RegisterScreen("main_screen", &CMainMenuScreen::Create);
    // The game reads the stage map beside its executable; here that is the test program's folder.
    mapCopy = engine->Resource_MakePath("TarnoviaMap.dat");
    std::filesystem::copy_file(game + "/TarnoviaMap.dat", mapCopy, std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override {
    ScriptedRunTest::TearDown();
    CPlayerManager::Instance() = CPlayerManager();
    if (!mapCopy.empty()) std::filesystem::remove(mapCopy);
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

  std::string mapCopy;
};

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

} // namespace

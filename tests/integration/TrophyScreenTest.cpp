// The trophy cabinet, its congratulation page, the closing crawl and the farewell page on the SDL engine with the
// built pack: screenshots of each, a few probed pixels and a log without a missing resource.
#include "core/input/CGameProperties.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/CApplication.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/hud/CStarText.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/trophies/CFinalScreen.h"
#include "game/app/trophies/CTrofyScreen.h"
#include "game/app/trophies/CTrophyFinalScreen.h"
#include "tests/integration/ScriptedFrames.h"
#include "tests/integration/Shot.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace KW::HGENS;
using KW::THolder;

class TrophyScreenTest : public ScriptedRunTest {
protected:
  void SetUp() override {
    StartRun("trophy.log");
    manager->RegisterScreen("trofy_screen", &CTrofyScreen::Create);
    manager->RegisterScreen("trophy_final_screen", &CTrophyFinalScreen::Create);
    manager->RegisterScreen("final_screen", &CFinalScreen::Create);
    manager->GetScreenClosedEvent() += KW::CreateDelegate(this, &TrophyScreenTest::OnScreenClosed);
  }
  void TearDown() override {
    ScriptedRunTest::TearDown();
    CPlayerManager::Instance().players.clear();
    CPlayerManager::Instance().currentPlayer.clear();
  }

  // The game application's rule: a screen that ends with "back" is taken off the stack.
  void OnScreenClosed(THolder<KW::IScreen> screen) {
    results.push_back(screen->GetName() + ":" + screen->GetResult());
    // and so does the cabinet, whatever its result, as the game's finished handler replaces it.
    if (screen->GetResult() == "back" || screen->GetName() == "trofy_screen") manager->DestroyScreen(screen->GetName());
  }

  void Player(int stages, std::initializer_list<int> artefacts, int showLast, int newArtefact) {
    CPlayerManager& players = CPlayerManager::Instance();
    players.AddPlayer(L"Ann");
    players.currentPlayer = L"Ann";
    CPlayerProfile& profile = players.GetProfile(L"Ann");
    profile.counters[PROFILE_STAGES] = stages;
    for (int a : artefacts) profile.artefacts[a - 1] = true;
    KW::GetGameProperties()->SetInt("ShowLastTrofy", showLast);
    KW::GetGameProperties()->SetInt("ArtefactCanBeGetted", newArtefact);
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) steps.push_back([] {});
  }
  void Move(int x, int y) { Do([=] { PushMouse(SDL_MOUSEMOTION, x, y); }); }
  void Run() {
    Wait(2);
    engine->System_Start();
    stepsRun = nextStep;
    steps.clear();
    nextStep = 0;
  }
  std::size_t stepsRun = 0;
};

TEST_F(TrophyScreenTest, ANewTrophyAndArtefactTakeTheirPlacesAndTheSlotsGiveHints) {
  Player(3, {2, 4}, 1, 4);
  Open("trofy_screen", "trofy.screen_trofy");
  Wait(40); // "_show", then the newest trophy's entrance with its glow
  Snapshot("trofy_screen_new_trophy.png");
  Wait(220); // the mechanism turns, the artefact flies in on its sparks, the little wheel turns
  Move(201, 263); // over trophy 1: its plaque glows and its hint shows
  Wait(15);
  Snapshot("trofy_screen.png");
  Press(715, 567); // "back"
  Wait(20);
  Run();
  EXPECT_EQ(results, std::vector<std::string>{"trofy_screen:ok"});
  EXPECT_EQ(KW::GetGameProperties()->GetInt("ShowLastTrofy"), 0);
  EXPECT_EQ(KW::GetGameProperties()->GetInt("ArtefactCanBeGetted"), 0);

  Shot shot(shots + "/trofy_screen.png");
  ASSERT_TRUE(shot);
  const Uint32 bronze = shot.At(191, 261); // the bronze cup in slot 1
  EXPECT_GT(Red(bronze), 150) << std::hex << bronze;
  EXPECT_GT(Red(bronze), Blue(bronze) + 40) << std::hex << bronze;
  const Uint32 crystal = shot.At(244, 41); // artefact 2, a violet crystal
  EXPECT_GT(Blue(crystal), Green(crystal) + 30) << std::hex << crystal;
  const Uint32 phial = shot.At(402, 44); // artefact 4, the new one: a green phial
  EXPECT_GT(Green(phial), Red(phial) + 30) << std::hex << phial;
  const Uint32 emptySlot = shot.At(324, 42); // artefact 3 is not won: its niche stays dark
  EXPECT_LT(Red(emptySlot) + Green(emptySlot) + Blue(emptySlot), 120) << std::hex << emptySlot;
  const Uint32 hint = shot.At(300, 545); // the violet hint panel over the brown bottom plate
  EXPECT_GT(Blue(hint), Green(hint)) << std::hex << hint;
  ExpectCleanLog();
  EXPECT_EQ(Log().find("Can't"), std::string::npos);
}

TEST_F(TrophyScreenTest, TheSeventhTrophyOpensTheCongratulationPageThenTheGatesOnTheCrawl) {
  Player(7, {1, 2, 3, 4, 5, 6}, 1, 6);
  Open("trofy_screen", "trofy.screen_trofy");
  // Entrance and glows 0.8 s, mechanism 2 s, artefact 0.8 s, little wheel 1.5 s: then the page.
  Wait(330);
  Snapshot("trophy_final_screen.png");
  Press(400, 430); // "ok"
  Wait(150); // "_hide", then the gates open in two seconds
  Snapshot("trofy_finale_plain.png");
  // The screen's own crawl has only just begun below the screen: show a second one 28 s into its pass.
  Do([this] {
    THolder<KW::IScreen> cabinet = manager->FindScreen("trofy_screen");
    THolder<KW::IScene> scene = cabinet->GetScene();
    KW::CAnimationHandle page = scene->CreateAnimation("trofy.final_screen");
    page->SetPosition(256.f, 256.f);
    page->Update(0.01f);
    page->SetChildText("final_name_2", L"Ann");
    CStarText::DrawableHandle crawl = CStarText::Create(page, 30001);
    static_cast<CStarText*>(crawl.Get())->Seek(28.f);
    scene->AddDrawable(crawl);
    page->SetDrawablesVisible(false);
  });
  Snapshot("trofy_finale.png");
  Press(400, 200); // in the finale a click anywhere leaves
  Wait(20);
  Run();
  EXPECT_EQ(results, (std::vector<std::string>{"trophy_final_screen:back", "trofy_screen:"}));

  Shot page(shots + "/trophy_final_screen.png");
  ASSERT_TRUE(page);
  const Uint32 panel = page.At(400, 200);
  EXPECT_GT(Blue(panel), Red(panel)) << std::hex << panel; // the page's violet panel over the cabinet
  Shot plain(shots + "/trofy_finale_plain.png"), crawl(shots + "/trofy_finale.png");
  ASSERT_TRUE(plain && crawl);
  const Uint32 gold = plain.At(400, 440); // the gates are open on the gold
  EXPECT_GT(Red(gold), 120) << std::hex << gold;
  EXPECT_GT(Red(gold), Blue(gold) + 60) << std::hex << gold;
  // The crawl shows only in the band at the bottom.
  int band = 0, above = 0;
  for (int y = 0; y < 600; y += 2)
    for (int x = 0; x < 800; x += 2) {
      if (Difference(plain.At(x, y), crawl.At(x, y)) < 80) continue;
      (y >= 317 ? band : above) += 1;
    }
  EXPECT_GT(band, 150);
  EXPECT_LT(above, band / 10);
  ExpectCleanLog();
  EXPECT_EQ(Log().find("Can't"), std::string::npos);
}

TEST_F(TrophyScreenTest, TheFarewellPageEndsTheLoopAfterItsEntrance) {
  Open("final_screen", "main_menu.final_screen");
  Wait(70);
  Snapshot("final_screen.png");
  Wait(200);
  Run();
  EXPECT_EQ(results, std::vector<std::string>{"final_screen:back"});
  EXPECT_LT(stepsRun, 100u); // the loop ended with the screen, right after its 1.6 s "_show"
  EXPECT_GT(stepsRun, 75u);
  Shot shot(shots + "/final_screen.png");
  ASSERT_TRUE(shot);
  const Uint32 panel = shot.At(400, 300);
  EXPECT_GT(Blue(panel), Red(panel)) << std::hex << panel;
  ExpectCleanLog();
  EXPECT_EQ(Log().find("Can't"), std::string::npos);
}

} // namespace

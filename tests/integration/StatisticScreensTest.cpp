// The stage card and the statistic screen on the SDL engine with the built pack: the card before a stage, and
// a won level's statistic with the stage's gems, its items and the score, with nothing missing from the pack.
#include "game/app/play/CStageScreen.h"
#include "game/app/play/CStatisticScreen.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/integration/ScriptedScreens.h"
#include "tests/integration/WonLevel.h"

namespace {

class StatisticScreensTest : public scripted::ScriptedScreens {
protected:
  void SetUp() override {
    ScriptedScreens::SetUp();
    manager->RegisterScreen("stage_screen", &CStageScreen::Create);
    manager->RegisterScreen("statistic_screen", &CStatisticScreen::Create);
  }
  void TearDown() override {
    CPlayerManager::Instance().GetCurrentProfile().Reset();
    ScriptedScreens::TearDown();
  }
};

TEST_F(StatisticScreensTest, TheStageCardThenAWonLevelsItemsCountUpToItsScore) {
  CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 8; // level 7 begins stage 2
  Open("stage_screen", "stage.show_stage_2");
  Wait(20);
  Snapshot("stage_screen.png");
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Wait(20);
  Run();
  EXPECT_EQ(results, std::vector<std::string>{"stage_screen:back"});

  const WonLevel won;
  Open("statistic_screen", "statistic.screen_statistic_1");
  Wait(170); // shown, the gem's flight, then the first two of four items
  Snapshot("statistic_screen_counting.png");
  Wait(120);
  Snapshot("statistic_screen.png");
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Wait(20);
  Run();
  EXPECT_EQ(results, (std::vector<std::string>{"stage_screen:back", "statistic_screen:ok"}));
  ExpectCleanLog();
}

} // namespace

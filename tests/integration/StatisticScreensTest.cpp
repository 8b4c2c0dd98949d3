// The stage card and the statistic screen on the SDL engine with the built pack: the card before a stage, and
// a won level's statistic with the stage's gems, its items with their names, the combo meter and the score, with
// nothing missing from the pack.
#include "engine/gui/LayoutElements.h"
#include "game/app/play/CStageScreen.h"
#include "game/app/play/CStatisticScreen.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/integration/ScriptedScreens.h"
#include "tests/integration/WonLevel.h"

#include <SDL_image.h>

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
  // Each item says what it is, over its icon.
  Do([this] {
    using namespace KW::HGENS;
    // The item band holds the combo meter and the item panel, the one with the places.
    ContainerHandle band = FindElementContainer(FirstChildElement(manager->GetTopScreen()->GetRoot()), "_svitok");
    ASSERT_TRUE(band);
    AnimationHandle items, meter;
    for (int i = 0; !items || !meter; ++i) {
      AnimationHandle sub = band->GetSubstitution(i);
      ASSERT_TRUE(sub);
      if (sub->FindDrawable("_p_1")) items = sub;
      if (sub->FindDrawable("_trough")) meter = sub;
    }
    // Whatever the screen writes near the meter: the items' names, icons and counts and the score well's texts.
    std::vector<KW::CRect> others;
    for (int k = 1; k <= 6; ++k)
      if (AnimationHandle item = FindElement(items, "_p_" + std::to_string(k)))
        for (const char* part : {"_caption", "_icon", "_item_num"})
          if (auto d = item->FindDrawable(part)) others.push_back(d->GetBoundingRect());
    if (ContainerHandle well = FindElementContainer(FirstChildElement(manager->GetTopScreen()->GetRoot()), "_sc_p"))
      if (AnimationHandle texts = well->GetSubstitution(0))
        for (const char* part : {"_combo_num", "_combo_text", "_score_label", "_score_num"})
          if (auto d = texts->FindDrawable(part)) others.push_back(d->GetBoundingRect());
    ASSERT_FALSE(others.empty());
    // The combo meter says what it is over its trough, as the HUD's bars do, clear of everything else.
    TextSpriteHandle meterCaption = FindTextElement(meter, "_caption");
    ASSERT_TRUE(meterCaption);
    EXPECT_FALSE(meterCaption->GetText().empty());
    const KW::CRect caption = KW::IAnimation::DrawableHandle(meterCaption)->GetBoundingRect();
    const KW::CRect trough = meter->FindDrawable("_trough")->GetBoundingRect();
    EXPECT_NEAR(caption.left + caption.right, trough.left + trough.right, 40);
    EXPECT_LE(caption.bottom, trough.top);
    for (const KW::CRect& other : others)
      EXPECT_TRUE(caption.right <= other.left || other.right <= caption.left || caption.bottom <= other.top ||
                  other.bottom <= caption.top)
          << other.left << "," << other.top << " " << other.right << "," << other.bottom;
    int shown = 0;
    for (int k = 1; k <= 6; ++k) {
      AnimationHandle item = FindElement(items, "_p_" + std::to_string(k));
      if (!item) continue;
      ++shown;
      TextSpriteHandle caption = FindTextElement(item, "_caption");
      ASSERT_TRUE(caption) << k;
      EXPECT_FALSE(caption->GetText().empty()) << k;
      const KW::CRect text = KW::IAnimation::DrawableHandle(caption)->GetBoundingRect();
      const KW::CRect icon = item->FindDrawable("_icon")->GetBoundingRect();
      EXPECT_LE(text.bottom, icon.top) << k;
      EXPECT_LE(text.right - text.left, 108) << k; // the places stand 110 pixels apart
    }
    EXPECT_EQ(shown, 3); // gold, silver and the word; the combos have the score's well
  });
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Wait(20);
  Run();
  EXPECT_EQ(results, (std::vector<std::string>{"stage_screen:back", "statistic_screen:ok"}));
  ExpectCleanLog();

  // The combo meter under the item band: gold over 9/13 of its 240 pixels from x 280, the dark trough after.
  SDL_Surface* png = IMG_Load((shots + "/statistic_screen.png").c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  const auto at = [shot](int x, int y) { return static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x]; };
  const Uint32 gold = at(330, 357), trough = at(490, 357);
  EXPECT_GT((gold >> 16) & 0xFF, 0xC0u) << std::hex << gold;
  EXPECT_GT((gold >> 8) & 0xFF, 0x90u) << std::hex << gold;
  EXPECT_LT(gold & 0xFF, 0x80u) << std::hex << gold;
  EXPECT_LT((trough >> 16) & 0xFF, 0x50u) << std::hex << trough;
  SDL_FreeSurface(shot);
}

} // namespace

// The HUD of the in-game screen on the SDL engine with the built pack, as a player finds it on a level of the
// pack: a caption over each bar, "Level" beside the won level's number, and the word of a word level written on
// its scroll.
#include "engine/gui/LayoutElements.h"
#include "engine/resources/CResource.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/app/hud/CSvitok.h"
#include "tests/integration/ScriptedGame.h"
#include "tests/integration/Shot.h"


namespace {

class HudTest : public scripted::ScriptedGame {
protected:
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
    const Shot shot(shots + "/" + name);
    if (!shot) return -1;
    int dark = 0;
    for (int y = std::max(0, r.top); y < std::min(600, r.bottom); ++y)
      for (int x = std::max(0, r.left); x < std::min(800, r.right); ++x) {
        const Uint32 p = shot.At(x, y);
        dark += Red(p) + Green(p) + Blue(p) < 300;
      }
    return dark;
  }

  std::vector<KW::TPoint<float>> letters;
};

TEST_F(HudTest, EachBarHasItsCaptionAndTheWonLevelsBannerSaysLevel) {
  StartFirstLevel();
  Do([this] {
    using namespace KW::HGENS;
    AnimationHandle root = Game()->GetRoot();
    std::vector<KW::CRect> captions;
    for (const char* bar : {"_bar", "_combometr", "_curl"}) {
      TextSpriteHandle caption = FindTextElement(root, std::string(bar) + "_caption");
      ASSERT_TRUE(caption) << bar;
      EXPECT_FALSE(caption->GetText().empty()) << bar;
      // Over its bar's trough, which lies 16 pixels high around the bar's place and reaches 60 pixels to each side.
      const KW::CRect r = KW::IAnimation::DrawableHandle(caption)->GetBoundingRect();
      const KW::TPoint<float> at = FindElementContainer(root, bar)->GetWorldTransform().Position();
      EXPECT_NEAR((r.left + r.right) / 2.f, at.x, 20.f) << bar;
      EXPECT_LE(r.bottom, at.y - 8.f) << bar;
      EXPECT_GE(r.top, 0) << bar;
      for (const KW::CRect& other : captions) EXPECT_TRUE(r.right <= other.left || other.right <= r.left) << bar;
      captions.push_back(r);
    }
  });
  Snapshot("hud_captions.png");
  for (const char* c : {"Q", "u", "i", "l", "l", "b", "o", "x"}) Do([c] { PushText(c); });
  Key(SDLK_0, SDL_SCANCODE_0); // the cheat mode's win
  auto banner = std::make_shared<int>(500);
  Do([this, banner] {
    if (!Game()->GetLevelWinPicture() && --*banner > 0) --nextStep; // until the banner is up
  });
  Wait(25); // it has dropped in
  Do([this] {
    using namespace KW::HGENS;
    AnimationHandle picture = Game()->GetLevelWinPicture();
    ASSERT_TRUE(picture);
    TextSpriteHandle label = FindTextElement(picture, "_level_label"), number = FindTextElement(picture, "_level_num");
    ASSERT_TRUE(label && number);
    EXPECT_EQ(label->GetText(), CResource::GetInstance()->GetText("game_win_level"));
    EXPECT_EQ(number->GetText(), L"1");
    const KW::CRect l = KW::IAnimation::DrawableHandle(label)->GetBoundingRect();
    const KW::CRect n = KW::IAnimation::DrawableHandle(number)->GetBoundingRect();
    EXPECT_LE(l.right, n.left); // "Level 1", read left to right
    EXPECT_LT(std::abs((l.top + l.bottom) - (n.top + n.bottom)), 6);
  });
  Snapshot("won_level_banner.png");
  Run();
  ExpectCleanLog();
}

TEST_F(HudTest, TheWordOfALevelWithLettersStandsOnItsScrollAlsoWhenTheLevelIsResumed) {
  CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 11; // "HARVEST" to collect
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
  ASSERT_EQ(letters.size(), 14u); // seven letters, read twice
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

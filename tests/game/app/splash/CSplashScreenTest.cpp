// The splash screens: the logo list, fades and skips, the centred picture, loading one texture a frame with the
// progress animation, and the hand-over to the main menu (or the end while the game has none).
#include "game/app/splash/CSplashScreen.h"

#include "core/input/CKeyset.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/screens/CGameManager.h"
#include "engine/screens/SettingsFile.h"
#include "game/app/flow/CApplication.h"
#include "game/app/splash/CSpalshDrawable.h"
#include "game/app/splash/CSplashScreen2.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/engine/support/ResourceScript.h"
#include "tests/support/FakeHGE.h"

#include <filesystem>
#include <gtest/gtest.h>

using KW::THolder;

namespace {

// Module "splash": the loading layout with its progress bar (1000 ms) as the second element; three more textures
// in other modules for the loading screen to load.
const char* kScript =
    "for (int i = 0; i < 4; ++i) r.AddTexture(\"t\" + i);"
    "r.AddHGESpriteInfo(\"s0\", 0, 0, 0, 8, 8);"
    "for (int i = 1; i < 4; ++i) r.AddHGESpriteInfo(\"s\" + i, i, 0, 0, 8, 8);"
    "r.CreateModule(\"splash\");"
    "r.CreateAnimationData(\"progress\"); r.AddNamedPart(\"all\", 0, 1000, 1);"
    "r.CreateSpriteObjectData(\"_bar\"); r.AddSpriteIDResource(0, 1001);"
    "r.CreateAnimationData(\"screen_splash\"); r.AddNamedPart(\"_show\", 0, 100, 1);"
    "r.AddNamedPart(\"_idle\", 100, 200, 0); r.AddNamedPart(\"_hide\", 200, 300, 1);"
    "r.CreateSpriteObjectData(\"_back\"); r.AddSpriteIDResource(0, 300);"
    "r.CreateSpriteObjectData(\"_progress\"); r.AddSpriteIDResource(-1, 300);"
    "r.AddSubstAnimation(\"splash\", \"progress\");"
    "for (int i = 1; i < 4; ++i) { r.CreateModule(\"m\" + i); r.CreateAnimationData(\"a\");"
    "  r.AddNamedPart(\"all\", 0, 100, 1); r.CreateSpriteObjectData(\"_s\"); r.AddSpriteIDResource(i, 100); }";

class Splash : public ::testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 4; ++i) hge.AddTexture("Texture\\" + std::to_string(i) + ".png", 8, 8);
    hge.allStreamsExist = true;
    ResourceScript::ServeSource(hge, kScript);
  }
  void TearDown() override { std::filesystem::remove(KW::HGENS::GetSettingsPath("Setting")); }

  std::string Top() {
    THolder<KW::IScreen> top = KW::HGENS::CGameManager::GetInstance()->GetTopScreen();
    return top ? top->GetName() : "";
  }

  FakeHGE hge;
};

void Press() { KW::GetKeyset()->flags[KW::GAMEKEY_SELECT] = 1; }

} // namespace

TEST_F(Splash, TheLogoListSkipsEmptyKeysAndPicturesThatDoNotLoad) {
  hge.SetIni("Splash", "File1", "Logo\\a.png");
  hge.SetIni("Splash", "File2", "");
  hge.SetIni("Splash", "File3", "Logo\\missing.png");
  hge.SetIni("Splash", "File9", "Logo\\b.png");
  hge.AddTexture("Logo\\a.png", 640, 480);
  hge.AddTexture("Logo\\b.png", 200, 100);
  THolder<CSpalshDrawable> logo(new CSpalshDrawable);
  logo->ReadList();
  EXPECT_EQ(logo->GetPictures(), (std::vector<std::string>{"Logo\\a.png", "Logo\\missing.png", "Logo\\b.png"}));
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::FADE_IN);

  // A 640x480 picture is centred at (80, 60) over a black screen, black itself at first but opaque.
  logo->Render();
  ASSERT_EQ(hge.drawCalls.size(), 1u);
  EXPECT_EQ(hge.CountGfx(FakeHGE::GfxKind::Clear), 1);
  EXPECT_FLOAT_EQ(hge.drawCalls[0].quad.v[0].x, 80.f);
  EXPECT_FLOAT_EQ(hge.drawCalls[0].quad.v[0].y, 60.f);
  EXPECT_EQ(hge.drawCalls[0].quad.v[0].col, 0xFF000000u);

  // Fade in, hold for a second, fade out.
  logo->Update(600.f);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 0.6f);
  logo->Update(600.f);
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::HOLD);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 1.f);
  logo->Update(1000.f);
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::FADE_OUT);
  logo->Update(500.f);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 0.5f);
  // A click in the fade-out goes to the next picture that loads at once; the missing one is passed over.
  Press();
  logo->Update(10.f);
  EXPECT_TRUE(logo->IsListUsedUp());
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::FADE_IN);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 0.f);
  EXPECT_EQ(hge.textures.size(), 1u); // the first picture was given back

  // A click in the fade-in starts the fade-out from the level reached.
  logo->Update(300.f);
  Press();
  logo->Update(100.f);
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::FADE_OUT);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 0.4f);
  logo->Update(300.f);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 0.1f);
  hge.drawCalls.clear();
  logo->Render();
  ASSERT_EQ(hge.drawCalls.size(), 1u);
  EXPECT_EQ(hge.drawCalls[0].quad.v[2].col, 0xFF191919u);
  EXPECT_FLOAT_EQ(hge.drawCalls[0].quad.v[0].x, 300.f);
  // After the last picture the level rests at 0 in the fade-out.
  logo->Update(200.f);
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::FADE_OUT);
  EXPECT_EQ(logo->GetLevel(), 0.f);
}

TEST_F(Splash, TheFadeAndHoldTimesComeFromSettingCfg) {
  hge.SetIni("Splash", "File1", "Logo\\a.png");
  hge.AddTexture("Logo\\a.png", 100, 100);
  hge.SetIni("Splash", "FadeTime", "250");
  hge.SetIni("Splash", "HoldTime", "500");
  THolder<CSpalshDrawable> logo(new CSpalshDrawable);
  logo->ReadList();
  logo->Update(125.f);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 0.5f);
  logo->Update(130.f);
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::HOLD);
  logo->Update(499.f);
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::HOLD);
  logo->Update(1.f);
  EXPECT_EQ(logo->GetPhase(), CSpalshDrawable::FADE_OUT);
  logo->Update(125.f);
  EXPECT_FLOAT_EQ(logo->GetLevel(), 0.5f);
  logo->Update(130.f);
  EXPECT_EQ(logo->GetLevel(), 0.f);

  // A fade of no time is a fade of a millisecond: the picture shows for one frame and goes, never a division by 0.
  hge.SetIni("Splash", "FadeTime", "0");
  hge.SetIni("Splash", "HoldTime", "-5");
  THolder<CSpalshDrawable> quick(new CSpalshDrawable);
  quick->ReadList();
  quick->Update(20.f);
  EXPECT_EQ(quick->GetPhase(), CSpalshDrawable::HOLD);
  EXPECT_FLOAT_EQ(quick->GetLevel(), 1.f);
  quick->Update(20.f);
  quick->Update(20.f);
  EXPECT_EQ(quick->GetLevel(), 0.f);
}

TEST_F(Splash, LogosThenLoadingOneTextureAFrameThenTheMainMenu) {
  hge.SetIni("Splash", "File1", "Logo\\a.png");
  hge.AddTexture("Logo\\a.png", 100, 100);
  CApplication app(&hge, nullptr);
  ASSERT_TRUE(app.Init());
  EXPECT_EQ(Top(), "splash_screen2");
  // The logo: one second in, one held, one out; the screen ends in the frame the level reaches 0.
  int frames = 0;
  while (Top() == "splash_screen2" && frames < 100) {
    ASSERT_TRUE(app.Frame(50.f));
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 1);
  ASSERT_EQ(Top(), "splash_screen");
  EXPECT_TRUE(hge.HasLog("Destroy screen \"splash_screen2\""));
  EXPECT_EQ(hge.CountSound(FakeHGE::SoundKind::Play, "Sound\\music.ogg"), 1);

  auto* splash = dynamic_cast<CSplashScreen*>(KW::HGENS::CGameManager::GetInstance()->GetTopScreen().Get());
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->GetProgressAnimation());
  THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
  // Through "_show", then one texture a frame with the bar at the share loaded.
  std::vector<float> progress, ends;
  std::size_t loads = hge.textureLoads.size();
  int elapsed = 0;
  while (Top() == "splash_screen" && elapsed < 5000) {
    ASSERT_TRUE(app.Frame(50.f) || Top().empty());
    elapsed += 50;
    EXPECT_LE(hge.textureLoads.size(), loads + 1);
    loads = hge.textureLoads.size();
    if (progress.empty() || cache->GetProgress() != progress.back()) {
      progress.push_back(cache->GetProgress());
      ends.push_back(splash->GetProgressAnimation()->GetEnd());
    }
  }
  ASSERT_GE(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  // Before the idle step the bar waits at its start; the part's end lies a millisecond before the bar's end.
  for (std::size_t i = 1; i + 1 < ends.size(); ++i) EXPECT_NEAR(ends[i], progress[i] * 1000.f, 1.f);
  // The textures load in a few frames, yet the screen waits for the bar to reach its end, then hides.
  EXPECT_GT(elapsed, 1000);
  EXPECT_LT(elapsed, 1600);
  EXPECT_EQ(Top(), "main_screen");
  EXPECT_FALSE(hge.HasLog("Can't find screen"));
  app.Shutdown();
}

TEST_F(Splash, WithoutLogosTheLoadingScreenFollowsInTheFirstFrameAndHandsOverToTheMainMenu) {
  CApplication app(&hge, nullptr);
  ASSERT_TRUE(app.Init());
  app.RegisterScreen("main_screen", [] { return THolder<KW::IScreen>(new FakeScreen); });
  ASSERT_TRUE(app.Frame(50.f));
  EXPECT_EQ(Top(), "splash_screen");
  for (int frame = 0; frame < 100 && Top() == "splash_screen"; ++frame) ASSERT_TRUE(app.Frame(50.f));
  EXPECT_EQ(Top(), "main_screen");
  EXPECT_EQ(KW::HGENS::CGameManager::GetInstance()->FindScreen("splash_screen"), THolder<KW::IScreen>());
  app.Shutdown();
}

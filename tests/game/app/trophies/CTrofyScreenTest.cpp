// The trophy cabinet on the fake engine with the game's own layout script: what a visit presents, chosen from
// "ShowLastTrofy", "ArtefactCanBeGetted" and the player's record, the mechanism's sounds, the finale, and the
// reset of both variables when the screen closes.
#include "game/app/trophies/CTrofyScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/sound/CGameSound.h"
#include "engine/sound/CMusic.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/trophies/DoSpiralStrategy.h"
#include "tests/engine/support/ResourceScript.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

using KW::THolder;

// The repository: named by the environment, else above the tests' working folder (tests/), else here.
std::string SourceRoot() {
  // The environment wins without a check that the folder exists; the relative fallbacks depend on
  // the folder the tests are started in.
  if (const char* root = std::getenv("TARNOVIA_SOURCE_DIR")) return root;
  return std::filesystem::exists("../content/script") ? ".." : ".";
}

// A file that cannot be opened gives an empty string and no error here, so a wrong root shows up
// only when the script built from it is used.
std::string ReadSource(const std::string& name) {
  std::ifstream in(SourceRoot() + "/content/script/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cabinet's script with every pack constant it names declared (the fake has no pictures or fonts).
std::string CabinetScript() {
  const std::string parts = ReadSource("common.as") + ReadSource("menus.as") + ReadSource("trofy.as");
  // A set, because a constant is used in many places but may be declared only once in the script.
  std::set<std::string> names;
  // The cast matters: isalnum on a negative char, as in non-ASCII text, is undefined.
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (const char* prefix : {"TEX_", "TEXW_", "TEXH_", "FONT_", "TEXT_"})
    for (std::size_t at = parts.find(prefix); at != std::string::npos; at = parts.find(prefix, at + 1)) {
      // Skips a prefix found inside a longer word: in "SUBTEXT_1" the match for "TEXT_" follows a
      // 'B' and is no name of its own.
      if (at > 0 && word(parts[at - 1])) continue;
      std::size_t end = at;
      while (end < parts.size() && word(parts[end])) ++end;
      names.insert(parts.substr(at, end - at));
    }
  std::string declarations;
  // TEXW_ and TEXH_ names become floats of 64, so pictures have a size to lay out with; TEX_ and
  // FONT_ names become the int 0. TEXT_ names are ints too, but their fourth letter is no
  // underscore, so they get 64.
  for (const std::string& name : names)
    declarations += (name.rfind("TEXW_", 0) == 0 || name.rfind("TEXH_", 0) == 0 ? "const float " : "const int ") +
                    name + " = " + (name.rfind("TEX", 0) == 0 && name[3] != '_' ? "64" : "0") + ";\n";
  return declarations + parts;
}

// The tests fill this with braces in field order, so {3, 1, 0, {2}} is three stages, show the last
// trophy, no new artefact, artefact 2 awarded. A field inserted in the middle would shift these
// values.
struct Visit {
  int stages = 0;
  int showLast = 0;
  int newArtefact = 0;
  std::vector<int> artefacts; // awarded, 1-7
};

// Drives one screen directly, without the screen manager: Open stands in for its creation and
// Advance for its frames.
class TrofyScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    hge.allStreamsExist = true;
    ResourceScript::ServeSource(hge, "Fill_menus(r);\nFill_trofy(r);", CabinetScript());
    const bool loaded = store->LoadResources();
    // The engine log is reported only after a failed load. It has to come before the assertion,
    // which leaves SetUp at once.
    for (const auto& line : hge.logLines) if (!loaded) ADD_FAILURE() << line;
    ASSERT_TRUE(loaded);
    properties = KW::GetGameProperties();
    properties->width = 800;
    properties->height = 600;
  }
  // The player store, sounds and music are singletons that outlive a test, so they are emptied
  // here, while the fake engine still exists. The screen is closed first; tests that closed it
  // themselves leave the holder empty.
  void TearDown() override {
    if (screen) screen->Close();
    screen.Reset();
    CPlayerManager::Instance().players.clear();
    CPlayerManager::Instance().currentPlayer.clear();
    KW::HGENS::CGameSound::ReleaseInstance();
    KW::HGENS::CMusic::ReleaseInstance();
  }

  // The record and both variables are set before the screen is created, since they decide what the
  // visit presents. The returned reference is good only until the screen holder is reset.
  CTrofyScreen& Open(const Visit& visit) {
    CPlayerManager& players = CPlayerManager::Instance();
    players.AddPlayer(L"Ann");
    players.currentPlayer = L"Ann";
    CPlayerProfile& profile = players.GetProfile(L"Ann");
    profile.counters[PROFILE_STAGES] = visit.stages;
    // Visit numbers artefacts from 1, the profile from 0. Flags are only set here, so tests with
    // several visits empty the player store between them.
    for (int a : visit.artefacts) profile.artefacts[a - 1] = true;
    properties->SetInt("ShowLastTrofy", visit.showLast);
    properties->SetInt("ArtefactCanBeGetted", visit.newArtefact);
    screen = CTrofyScreen::Create();
    screen->SetName("trofy_screen");
    screen->Init("trofy.screen_trofy", THolder<KW::IScene>(), "");
    screen->Activate();
    return static_cast<CTrofyScreen&>(*screen);
  }

  // Frames of 20 ms, the game sounds and music started as the screen manager would.
  void Advance(int ms) {
    // Time is rounded up to whole frames: 300 ms is 15 updates, 30 ms would be 2. The result of
    // Update is dropped, so a test that waits for the screen to end calls Update itself.
    for (int t = 0; t < ms; t += 20) {
      float dt = 20.f;
      screen->Update(&dt);
      KW::HGENS::CGameSound::GetInstance()->Update(dt);
    }
  }

  // Plays of a sound or track so far, and whether its last one is still on.
  int PlayCount(const std::string& name) {
    // Matches part of the name, so "take_trophy" finds the sound whatever its folder or extension.
    // The count runs over the whole life of the fake engine, not from the last visit.
    int n = 0;
    for (const auto& play : hge.Plays())
      if (play.name.find(name) != std::string::npos) ++n;
    return n;
  }
  bool Playing(const std::string& name) {
    // Searches backwards for the latest play and asks its channel, so an earlier play that has
    // ended does not matter. A name never played counts as not playing.
    for (auto it = hge.soundCalls.rbegin(); it != hge.soundCalls.rend(); ++it)
      if (it->kind == FakeHGE::SoundKind::Play && it->name.find(name) != std::string::npos)
        return hge.Channel_IsPlaying(it->channel);
    return false;
  }
  // Also demands exactly seven buttons, so an empty list fails for either state. A false result
  // therefore does not mean that all buttons are in the opposite state.
  static bool AllEnabled(const std::vector<CTrofyScreen::ControlHolder>& buttons, bool enabled) {
    for (const auto& b : buttons)
      if (b->IsEnabled() != enabled) return false;
    return buttons.size() == 7;
  }

  // Members are destroyed in reverse order, so the engine, declared first, outlives the store and
  // the screen that use it.
  FakeHGE hge;
  ResourceScript::Store store;
  THolder<KW::CGameProperties> properties;
  THolder<KW::IScreen> screen;
};

TEST_F(TrofyScreenTest, NothingNewShowsTheWonSlotsAndEnablesTheHintsAtOnce) {
  CTrofyScreen& cabinet = Open({3, 0, 0, {2, 5}});
  ASSERT_EQ(cabinet.GetTrophies().size(), 3u);
  for (const auto& trophy : cabinet.GetTrophies()) EXPECT_TRUE(trophy->IsVisible());
  ASSERT_EQ(cabinet.GetArtefacts().size(), 7u);
  // The list keeps seven places, and a slot without an award holds an empty holder, so it must be
  // tested before use.
  for (int a = 1; a <= 7; ++a) EXPECT_EQ(bool(cabinet.GetArtefacts()[a - 1]), a == 2 || a == 5) << a;
  EXPECT_TRUE(AllEnabled(cabinet.GetTrophyButtons(), false)); // disabled until the visit's sequence ends
  Advance(300); // past "_show"
  EXPECT_TRUE(AllEnabled(cabinet.GetTrophyButtons(), true));
  EXPECT_TRUE(AllEnabled(cabinet.GetArtefactButtons(), true));
  EXPECT_EQ(PlayCount("take_trophy"), 0);
}

// The order is fixed: "_show", the trophy's entrance with its sound, the mechanism, and only then
// the hints. The waits add up to checks at 300, 1200 and 3400 ms.
TEST_F(TrofyScreenTest, ANewTrophyComesInThenTheMechanismTurnsThenTheHintsWake) {
  CTrofyScreen& cabinet = Open({3, 1, 0, {}});
  ASSERT_EQ(cabinet.GetTrophies().size(), 3u);
  EXPECT_TRUE(cabinet.GetTrophies()[1]->IsVisible());
  EXPECT_FALSE(cabinet.GetTrophies()[2]->IsVisible()); // the newest waits for the idle phase
  Advance(300);
  EXPECT_TRUE(cabinet.GetTrophies()[2]->IsVisible());
  EXPECT_EQ(PlayCount("take_trophy"), 1);
  EXPECT_EQ(PlayCount("working_mechanism"), 0);
  Advance(900); // the trophy's 800 ms entrance ends: the wheels and stars turn once
  EXPECT_TRUE(Playing("working_mechanism"));
  EXPECT_TRUE(AllEnabled(cabinet.GetTrophyButtons(), false));
  Advance(2200);
  EXPECT_FALSE(Playing("working_mechanism"));
  EXPECT_TRUE(AllEnabled(cabinet.GetTrophyButtons(), true));
  EXPECT_TRUE(AllEnabled(cabinet.GetArtefactButtons(), true));
}

// Artefact 4 is both new and already in the record; the record must hold it for the presentation
// to run.
TEST_F(TrofyScreenTest, ANewArtefactFliesInOnItsSparkSpiralAndTheLittleWheelTurns) {
  CTrofyScreen& cabinet = Open({2, 0, 4, {1, 4}});
  EXPECT_EQ(cabinet.GetNewArtefact(), 4);
  EXPECT_FALSE(cabinet.GetCurve()->IsRunning());
  Advance(300);
  EXPECT_TRUE(cabinet.GetCurve()->IsRunning());
  EXPECT_FLOAT_EQ(cabinet.GetCurve()->GetDuration(), 2000.f);
  EXPECT_EQ(PlayCount("take_trophy"), 1);
  Advance(900); // the artefact's entrance ends: the little wheel turns for 1.5 s
  EXPECT_TRUE(Playing("working_mechanism"));
  EXPECT_TRUE(AllEnabled(cabinet.GetArtefactButtons(), false));
  // The entrance is over by 1200 ms, so a turn of 1.5 s ends by 2700 ms, inside the 2900 ms
  // reached here.
  Advance(1700);
  EXPECT_FALSE(Playing("working_mechanism"));
  EXPECT_TRUE(AllEnabled(cabinet.GetArtefactButtons(), true));
}

TEST_F(TrofyScreenTest, NothingIsPresentedForAnArtefactNotAwardedOrATrophyWithoutStages) {
  struct Case {
    // With no stages there is no trophy to present, and the hints wake as on a plain visit.
    // Artefact 9 is outside 1 to 7 and artefact 3 was not awarded.
    Visit visit;
    bool hintsEnabled; // a visit with nothing to present wakes them; a failed presentation leaves them asleep
  } cases[] = {{{0, 1, 0, {}}, true}, {{2, 0, 9, {1}}, false}, {{2, 0, 3, {1}}, false}};
  for (const Case& c : cases) {
    CTrofyScreen& cabinet = Open(c.visit);
    EXPECT_FALSE(cabinet.PresentsNewestTrophy());
    // Long enough for "_show" and a whole 800 ms entrance, so a presentation started by mistake
    // would have played its sound.
    Advance(1500);
    EXPECT_EQ(PlayCount("take_trophy"), 0);
    EXPECT_TRUE(AllEnabled(cabinet.GetTrophyButtons(), c.hintsEnabled)) << c.visit.newArtefact;
    screen->Close();
    screen.Reset();
    CPlayerManager::Instance().players.clear();
  }
}

TEST_F(TrofyScreenTest, SevenTrophiesOpenTheGatesAtOnceAndAnyClickLeaves) {
  CTrofyScreen& cabinet = Open({7, 0, 0, {}});
  EXPECT_EQ(PlayCount("game_win"), 1);
  ASSERT_EQ(cabinet.GetFinalePictures().size(), 3u); // gold, sun, glare
  THolder<KW::HGENS::CBaseControl> back = cabinet.FindControl("back");
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->IsVisible());
  Advance(300);
  EXPECT_TRUE(AllEnabled(cabinet.GetTrophyButtons(), false));
  // With the back button hidden, the select key alone has to start the hiding phase.
  KW::GetKeyset()->flags[KW::GAMEKEY_SELECT] = 1;
  Advance(20);
  EXPECT_EQ(PlayCount("click_menu"), 1);
  bool ended = false;
  // Update returns false once the screen has ended. The limit of 30 frames, 600 ms, keeps a screen
  // that does not end from hanging the test.
  for (int i = 0; i < 30 && !ended; ++i) {
    float dt = 20.f;
    ended = !screen->Update(&dt);
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(screen->GetResult(), "");
}

TEST_F(TrofyScreenTest, ClosingAlwaysResetsTheVariablesAndStopsTheMusic) {
  // Closing at 500 ms cuts a presentation short, so the reset must not depend on its running to
  // the end. The other visits cover the finale and a visit with nothing to show.
  for (const Visit& visit : {Visit{3, 1, 2, {2}}, Visit{7, 1, 0, {}}, Visit{0, 0, 0, {}}}) {
    Open(visit);
    Advance(500);
    screen->Close();
    screen.Reset();
    CPlayerManager::Instance().players.clear();
    EXPECT_EQ(properties->GetInt("ShowLastTrofy"), 0);
    EXPECT_EQ(properties->GetInt("ArtefactCanBeGetted"), 0);
  }
  EXPECT_FALSE(Playing("take_trophy"));
}

TEST(DoSpiralStrategy, GrowsToHalfTheRadiusAndComesBackToTheCentre) {
  DoSpiralStrategy spiral(100.f, 4.f, 0.f, 0.f, 2000.f);
  struct Case {
    float t, x, y;
  } cases[] = {{0.f, 0.f, 0.f}, {500.f, 0.f, 25.f}, {1000.f, 0.f, 50.f}, {2000.f, 0.f, 0.f}, {5000.f, 0.f, 0.f}};
  // The distance from the centre is radius * t / duration up to the midpoint: 100 * 500 / 2000 =
  // 25, then 50 at 1000 ms. From there it shrinks to 0 at 2000 ms, and later times stay at the
  // centre.
  for (const Case& c : cases) {
    KW::TPoint<float> p;
    spiral.Calc(p, c.t);
    EXPECT_NEAR(p.x, c.x, 1e-3) << c.t;
    EXPECT_NEAR(p.y, c.y, 1e-3) << c.t;
  }
  DoSpiralStrategy still(10.f, 4.f, 3.f, 4.f, 0.f); // no duration: at its end, the centre
  KW::TPoint<float> p;
  still.Calc(p, 1.f);
  EXPECT_FLOAT_EQ(p.x, 3.f);
  EXPECT_FLOAT_EQ(p.y, 4.f);
}

} // namespace

// The high-score screen: the table in the layout's rows, the bar on the newest entry once, and the help pages.
#include "game/app/menus/CHelpScreen.h"
#include "game/app/menus/CHighScoreScreen.h"

#include "core/input/CGameProperties.h"
#include "engine/gui/StockScreens.h"
#include "engine/screens/CGameManager.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/FakeLayout.h"
#include "tests/engine/support/LayoutScene.h"

#include <gtest/gtest.h>

using namespace KW::HGENS;
using KW::THolder;

namespace {

// Drives the high-score and help screens through the real screen manager, with a fake scene
// standing in for the artwork. SetUp registers both screens and gives the scene a recipe for their
// layouts; a test then prepares its data, calls Open and reads the texts back from the fake
// animation tree. The score table lives in the player store and the newest entry in the game
// properties, both shared by the process, so they must be filled before Open. The row count
// belongs to the fixture and is also read while the layout is being built. TearDown removes the
// screens before it replaces the store.
class ScoreScreens : public ::testing::Test {
protected:
  void SetUp() override {
    fake::SetMouse(hge, 0, 0);
    CPlayerManager::Instance() = CPlayerManager();
    manager = CGameManager::GetInstance();
    manager->RegisterScreen("high_score_screen", &CHighScoreScreen::Create);
    manager->RegisterScreen("help_screen", &CHelpScreen::Create);
    // The lambda captures the fixture, so rowCount is read when the layout is built, not here: a
    // test that sets it to 3 before Open gets three pairs of texts, numbered from 1.
    scene->recipes["screen_high.show_screen_high"] = [this](fake::Animation& root) {
      fake::Animation* panel = root.AddElement("_frame");
      for (int n = 1; n <= rowCount; ++n) {
        panel->AddText("_text_" + std::to_string(n));
        panel->AddText("_num_" + std::to_string(n));
      }
      fake::AddControlLook(root, "ok", KW::CRect{360, 480, 440, 510});
    };
    scene->recipes["screen_high.poloska"] = [](fake::Animation&) {};
    scene->recipes["screen_help"] = [](fake::Animation& root) {
      root.AddElement("_frame")->AddText("_page_num");
      root.AddElement("_help");
      fake::AddControlLook(root, "prev", KW::CRect{100, 480, 180, 510});
      fake::AddControlLook(root, "ok", KW::CRect{360, 480, 440, 510});
      fake::AddControlLook(root, "next", KW::CRect{600, 480, 680, 510});
    };
    // Only three help pages get a recipe. The page test also turns through pages that have none.
    for (const char* page : {"hint.help_2", "hint.help_3", "hint_bonus.help_16"}) scene->recipes[page] = [](fake::Animation&) {};
  }
  void TearDown() override {
    manager->DestroyAllScreens();
    manager->Shutdown();
    CPlayerManager::Instance() = CPlayerManager();
  }
  THolder<KW::IScreen> Open(const std::string& type, const std::string& layout) {
    manager->CreateScreen(type, layout, THolder<KW::IScene>(scene.Get()), "");
    THolder<KW::IScreen> screen = manager->GetTopScreen();
    screen->Activate();
    return screen;
  }
  // Reads one column from the first child of the root, so "_frame" must stay the first element the
  // recipe adds. Each text is dereferenced unchecked: rowCount must still be the value the layout
  // was built with.
  std::vector<std::wstring> Column(KW::IScreen& screen, const char* prefix) {
    auto* panel = static_cast<fake::Animation*>(FirstChildElement(screen.GetRoot()).Get());
    std::vector<std::wstring> texts;
    for (int n = 1; n <= rowCount; ++n) texts.push_back(*panel->Text(prefix + std::to_string(n)));
    return texts;
  }
  void NewEntry(const std::wstring& name, int score) {
    KW::GetGameProperties()->SetInt("NewHighScore", score);
    (*KW::GetGameProperties())["NewHighScoreName"] = name;
  }

  FakeHGE hge;
  THolder<CGameManager> manager;
  THolder<fake::LayoutScene> scene{new fake::LayoutScene};
  int rowCount = 8;
};

TEST_F(ScoreScreens, TheTableFillsTheRowsAndTheNewEntryGetsTheBarOnce) {
  // This is a reference into the store, so the two edits change the third and sixth rows the
  // screen will read; the other rows keep the entries of a new CPlayerManager.
  auto& table = CPlayerManager::Instance().highScores;
  *std::next(table.begin(), 2) = {777, L"Ann"};
  *std::next(table.begin(), 5) = {777, L"Ann"}; // the same name and score lower down: only the first is marked
  NewEntry(L"Ann", 777);
  THolder<KW::IScreen> screen = Open("high_score_screen", "screen_high.show_screen_high");
  auto* page = static_cast<CHighScoreScreen*>(screen.Get());
  EXPECT_EQ(page->GetRowCount(), 8u);
  std::vector<std::wstring> names, scores;
  for (const CHighScoreEntry& entry : table) {
    names.push_back(entry.name);
    scores.push_back(std::to_wstring(entry.score));
  }
  // Comparing whole vectors also compares their lengths, so the table must hold exactly as many
  // entries as the layout has rows.
  EXPECT_EQ(Column(*screen, "_text_"), names);
  EXPECT_EQ(Column(*screen, "_num_"), scores);
  ASSERT_TRUE(page->GetHighlightBar());
  EXPECT_EQ(page->GetHighlightBar()->GetPosition().x, 400.f);
  EXPECT_EQ(static_cast<fake::Animation*>(page->GetHighlightBar().Get())->LastPlayed(), "all");
  // Counts from the first request for the bar to the end of the list: 1 means it was requested
  // last and once, a second request would give at least 2, and none at all gives 0.
  EXPECT_EQ(scene->requested.end() - std::find(scene->requested.begin(), scene->requested.end(), "screen_high.poloska"),
            1); // one bar, made last
  // Shown once: the variables are reset.
  EXPECT_EQ(KW::GetGameProperties()->GetInt("NewHighScore"), 0);
  EXPECT_EQ(KW::GetGameProperties()->GetString("NewHighScoreName"), L"");
  // The second opening sees the same table but the variables already reset, so no row may be
  // marked.
  manager->DestroyAllScreens();
  THolder<KW::IScreen> again = Open("high_score_screen", "screen_high.show_screen_high");
  EXPECT_FALSE(static_cast<CHighScoreScreen*>(again.Get())->GetHighlightBar());
}

TEST_F(ScoreScreens, FewerRowsShowTheBestEntriesAndNoEntryMatchesNoBar) {
  // Must come before Open, because the recipe reads it while building the page.
  rowCount = 3;
  NewEntry(L"Nobody", 5);
  THolder<KW::IScreen> screen = Open("high_score_screen", "screen_high.show_screen_high");
  EXPECT_EQ(Column(*screen, "_text_"), (std::vector<std::wstring>{L"MARIGOLD", L"TOM", L"NELL"}));
  EXPECT_FALSE(static_cast<CHighScoreScreen*>(screen.Get())->GetHighlightBar());
  // The variables are reset even though no row matched the entry.
  EXPECT_EQ(KW::GetGameProperties()->GetInt("NewHighScore"), 0);
}

TEST_F(ScoreScreens, HelpPagesTurnWithTheirCounterAndButtons) {
  THolder<KW::IScreen> screen = Open("help_screen", "screen_help");
  auto* help = static_cast<CHelpScreen*>(screen.Get());
  auto* frame = static_cast<fake::Animation*>(FirstChildElement(screen->GetRoot()).Get());
  EXPECT_EQ(*frame->Text("_page_num"), L"1-14");
  // Pages are indexed from 0 but counted from 1 on the screen: index 0 shows as "1-14" and index
  // 13 as "14-14".
  EXPECT_EQ(help->GetPageName(0), "hint.help_2");
  EXPECT_FALSE(screen->FindControl("prev")->IsEnabled());
  EXPECT_TRUE(screen->FindControl("next")->IsEnabled());
  EXPECT_EQ(help->GetRunningFades(), 1u);
  // Thirteen turns from index 0 end on index 13, the last of the fourteen pages.
  for (int i = 0; i < 13; ++i) help->OnNext({}, {}, 1);
  EXPECT_EQ(help->GetPageName(help->GetCurrentPage()), "hint_bonus.help_16");
  EXPECT_EQ(*frame->Text("_page_num"), L"14-14");
  EXPECT_FALSE(screen->FindControl("next")->IsEnabled());
  help->OnNext({}, {}, 1); // past the last page nothing turns
  EXPECT_EQ(help->GetCurrentPage(), 13);
  help->OnPrev({}, {}, 1);
  EXPECT_TRUE(screen->FindControl("next")->IsEnabled());
  EXPECT_TRUE(screen->FindControl("prev")->IsEnabled());
  EXPECT_EQ(*frame->Text("_page_num"), L"13-14");
  // Pages without a description turn like the others; the fades of those that have one end after 500 ms.
  float dt = 250.f;
  for (int i = 0; i < 4; ++i) manager->Update(&dt);
  EXPECT_EQ(help->GetRunningFades(), 0u);
}

} // namespace

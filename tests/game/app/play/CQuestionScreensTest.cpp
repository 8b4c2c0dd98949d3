// The game's small menu screens: the change of player kept in line with the player store, the continue,
// restart or cancel question with the player's numbers, the cheat screen's level number and the no-more-moves
// question.
#include "game/app/menus/CTarnoviaChangePlayerMenuScreen.h"
#include "game/app/play/CCheatScreen.h"
#include "game/app/play/CContinueRestartCancelMenuScreen.h"
#include "game/app/play/CNoMoreMoves.h"

#include "core/input/CGameProperties.h"
#include "engine/gui/LayoutElements.h"
#include "engine/gui/StockScreens.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/engine/support/TestTexts.h"
#include "tests/game/app/support/ScreenStage.h"

#include <gtest/gtest.h>

using KW::THolder;

namespace {

// Buttons are 100x40 from the point given, the layout's centre being (400, 300).
const char* kLayouts =
    "r.CreateModule(\"main_menu\");"
    "Layout(r, \"changeplayer_screen\"); Place(r, \"_frame\", \"main_menu\", \"frame\", 0, 0);"
    "Button(r, \"_item_new\", -300, 200); Button(r, \"_item_ok\", -100, 200); Button(r, \"_item_remove\", 100, 200);"
    "Place(r, \"_item_listbox\", \"main_menu\", \"list\", -200, -200);"
    "Still(r, \"frame\"); Text(r, \"_title\");"
    "Still(r, \"list\"); r.CreateSpriteObjectData(\"_bg\"); r.AddSpriteIDResource(0, 100);"
    "Place(r, \"_text_1\", \"main_menu\", \"line\", 0, 0); Place(r, \"_text_2\", \"main_menu\", \"line\", 0, 20);"
    "Still(r, \"line\"); Text(r, \"_text\");"
    "Layout(r, \"continue_restart_cancel_menu\"); Place(r, \"_frame\", \"main_menu\", \"crc_panel\", 0, 0);"
    "Button(r, \"_item_continue\", -300, 200); Button(r, \"_item_restart\", -100, 200);"
    "Button(r, \"_item_cancel\", 100, 200);"
    "Still(r, \"crc_panel\"); Text(r, \"_level_num\"); Text(r, \"_score_num\");"
    "Place(r, \"_title\", \"main_menu\", \"crc_title\", 0, 0); Still(r, \"crc_title\"); Text(r, \"_title\");"
    "Layout(r, \"newplayer_screen\"); Button(r, \"_item_ok\", -100, 200); Button(r, \"_item_edit\", -300, -200);"
    "Layout(r, \"hint_nomoves\"); Button(r, \"_item_yes\", -300, 200); Button(r, \"_item_no\", -100, 200);"
    "r.CreateModule(\"screen_game\");"
    "Layout(r, \"cheat_screen\"); Text(r, \"_phrase_1\"); Button(r, \"_item_ok\", -100, 200);"
    "Button(r, \"_item_edit\", -300, -200);";

// Screen points inside the buttons placed at x = -300, -100 and 100 (and y = 200) from the centre.
constexpr int kLeftX = 150, kMiddleX = 350, kRightX = 550, kButtonY = 520;

// Each test gets its own fake engine and a stage loaded with kLayouts, then opens a screen by its
// registered name and a "module.layout" pair from that script. Screens that end leave
// "name:answer" entries in stage.ended. The player store is different: it is one instance for the
// whole process and outlives the fixture.
class QuestionScreens : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so nothing goes on to use the manager
    // of a stage whose layouts did not load.
    ASSERT_TRUE(stage.loaded);
    KW::HGENS::RegisterStockScreens(*stage.manager);
    // The names given here are the ones the tests pass to Open, and for screens that end with an
    // answer they come back in stage.ended before the colon, so all three places must agree.
    stage.manager->RegisterScreen("change_player_screen", &CTarnoviaChangePlayerMenuScreen::Create);
    stage.manager->RegisterScreen("continue_restart_cancel_menu_screen", &CContinueRestartCancelMenuScreen::Create);
    stage.manager->RegisterScreen("cheat_screen", &CCheatScreen::Create);
    stage.manager->RegisterScreen("no_more_moves", &CNoMoreMoves::Create);
  }
  // The store would carry players, the current name and the level and score counters into the next
  // test. The game properties are not reset here, so a test that reads "LevelNumber" has to set it
  // itself.
  void TearDown() override {
    players.players.clear();
    players.currentPlayer.clear();
    players.GetCurrentProfile().Reset();
  }
  // All characters are fired first and one frame follows for the whole text, not one for each
  // character.
  void Type(const std::wstring& text) {
    for (wchar_t c : text) stage.manager->FireChar(c);
    stage.Frames(1);
  }

  // Must stay above the stage, which takes it by reference while being built; members are
  // destroyed in reverse, so the stage also goes first.
  FakeHGE hge;
  stage::Stage stage{hge, kLayouts};
  fake::TestTexts texts{{{"title_crc_screen", L"A level is in progress"}, {"item_select", L"Pick a level"}}};
  CPlayerManager& players = CPlayerManager::Instance();
};

TEST_F(QuestionScreens, TheChangeOfPlayerOpensOnTheCurrentPlayerAndLeavesTheSelectedOneCurrent) {
  players.AddPlayer(L"A");
  players.AddPlayer(L"B");
  players.currentPlayer = L"B";
  // The holder keeps a reference to the screen while the test works through the plain pointer
  // taken from it.
  THolder<KW::IScreen> screen = stage.Open("change_player_screen", "main_menu.changeplayer_screen");
  auto* page = static_cast<CTarnoviaChangePlayerMenuScreen*>(screen.Get());
  ASSERT_TRUE(page->GetListBox());
  EXPECT_EQ(page->GetListBox()->GetItems().size(), 2u);
  // The list follows the order of adding, so "B" is at index 1. A list that just opened on its
  // first row would give 0 and fail.
  EXPECT_EQ(page->GetListBox()->GetSelected(), 1);

  // "B" goes from the store and the list; "A", selected now, is current when the screen closes.
  page->RemoveSelectedPlayer();
  EXPECT_FALSE(players.HasPlayer(L"B"));
  EXPECT_EQ(page->GetListBox()->GetSelected(), 0);
  stage.manager->DestroyScreen("change_player_screen");
  EXPECT_EQ(players.currentPlayer, L"A");

  // Only "A" is left now, so this pass covers removing the last player. The holder moves on to the
  // new screen, so the earlier page pointer must not be used from here on.
  screen = stage.Open("change_player_screen", "main_menu.changeplayer_screen");
  static_cast<CTarnoviaChangePlayerMenuScreen*>(screen.Get())->RemoveSelectedPlayer();
  EXPECT_TRUE(players.players.empty());
  stage.manager->DestroyScreen("change_player_screen");
  // With no one left to select, closing clears the current name instead of keeping the removed
  // "A".
  EXPECT_EQ(players.currentPlayer, L"");
}

// The path runs through two screens: the click opens the second, Enter accepts the name there, and
// only after that one has closed does the list underneath add the player and make it current.
TEST_F(QuestionScreens, ANameTypedInTheNewPlayerScreenJoinsTheStoreAndBecomesCurrent) {
  players.AddPlayer(L"A");
  players.currentPlayer = L"A";
  stage.Open("change_player_screen", "main_menu.changeplayer_screen");
  stage.Frames(4);
  stage.Click(kLeftX, kButtonY); // "new" opens the new-player screen over the list
  stage.Frames(1);
  ASSERT_EQ(stage.manager->GetTopScreen()->GetName(), "new_player_screen");
  // The game's list gives its buttons both menu sounds.
  EXPECT_EQ(hge.CountSound(FakeHGE::SoundKind::Play, "Sound\\mouse_over.ogg"), 1);
  EXPECT_EQ(hge.CountSound(FakeHGE::SoundKind::Play, "Sound\\click_menu.ogg"), 1);
  stage.Frames(4);
  Type(L"42"); // the test font has digits only
  stage.Press(KW::GAMEKEY_ENTER);
  stage.Frames(5); // its "_hide"; then the list is active again and takes the name
  EXPECT_TRUE(players.HasPlayer(L"42"));
  EXPECT_EQ(players.currentPlayer, L"42");
}

TEST_F(QuestionScreens, TheLevelInProgressQuestionShowsTheNumbersAndAnswersByItsButtons) {
  players.GetCurrentProfile().counters[PROFILE_LEVEL] = 14;
  players.GetCurrentProfile().counters[PROFILE_TOTAL_SCORE] = 930;
  // Only the first entry spells out std::pair, which fixes the element type for the bare braces
  // after it. Each x is the middle of a button: for "continue" the left edge is 400 - 300 = 100,
  // the right one 200, so 150; the height runs from 500 to 540, so 520.
  for (const auto& [x, answer] : {std::pair{kLeftX, "continue"}, {kMiddleX, "restart"}, {kRightX, "cancel"}}) {
    // Without this the answers of earlier passes would stay in the list, and the comparison with a
    // single entry would fail from the second pass on.
    stage.ended.clear();
    THolder<KW::IScreen> screen =
        stage.Open("continue_restart_cancel_menu_screen", "main_menu.continue_restart_cancel_menu");
    KW::CAnimationHandle panel = KW::HGENS::FirstChildElement(screen->GetRoot());
    ASSERT_TRUE(panel);
    EXPECT_STREQ(panel->GetChildText("_level_num"), L"14");
    EXPECT_STREQ(panel->GetChildText("_score_num"), L"930");
    // Two steps are needed because the title is nested: the panel's "_title" element shows
    // "crc_title", which has a text of its own also called "_title".
    EXPECT_STREQ(KW::HGENS::FindElement(panel, "_title")->GetChildText("_title"), L"A level is in progress");
    stage.Frames(4);
    stage.Click(x, kButtonY);
    stage.Frames(4); // "_hide"
    EXPECT_EQ(stage.ended, std::vector<std::string>{std::string("continue_restart_cancel_menu_screen:") + answer});
  }
}

TEST_F(QuestionScreens, TheCheatScreenTakesUpToThreeDigitsAndOkWorksWhileOneIsTyped) {
  THolder<KW::IScreen> screen = stage.Open("cheat_screen", "screen_game.cheat_screen");
  auto* cheat = static_cast<CCheatScreen*>(screen.Get());
  EXPECT_STREQ(screen->GetRoot()->GetChildText("_phrase_1"), L"Pick a level");
  stage.Frames(4);
  stage.Press(KW::GAMEKEY_ENTER); // nothing typed yet: Enter does nothing
  stage.Frames(4);
  EXPECT_TRUE(stage.ended.empty());
  // The letter is dropped without ending the input, so the 3 after it still counts and the field
  // holds "123". That is the full length, and the 4 typed next is ignored.
  Type(L"12a3");
  EXPECT_EQ(std::wstring(cheat->GetEdit()->GetText()), L"123");
  Type(L"4");
  EXPECT_EQ(std::wstring(cheat->GetEdit()->GetText()), L"123");
  EXPECT_TRUE(static_cast<KW::HGENS::CButtonControl*>(screen->FindControl("ok").Get())->IsEnabled());
  // Emptied, the field takes "ok" and Enter away again.
  cheat->GetEdit()->SetText(L"");
  // No frame has run since the text was emptied, so the button has to follow the text at once and
  // not in a later update.
  EXPECT_FALSE(screen->FindControl("ok")->IsEnabled());
  stage.Press(KW::GAMEKEY_ENTER);
  stage.Frames(4);
  EXPECT_TRUE(stage.ended.empty());
  Type(L"7");
  stage.Press(KW::GAMEKEY_ENTER);
  stage.Frames(4);
  EXPECT_EQ(stage.ended, std::vector<std::string>{"cheat_screen:ok"});
  EXPECT_EQ(KW::GetGameProperties()->GetInt("LevelNumber"), 7);
}

// The property starts at 5, unlike the typed 42, so finding 5 at the end shows that Escape did not
// store the number. Setting it first also makes the test independent of the 7 another test leaves
// there.
TEST_F(QuestionScreens, EscapeLeavesTheCheatScreenWithoutALevel) {
  (*KW::GetGameProperties())["LevelNumber"] = L"5";
  stage.Open("cheat_screen", "screen_game.cheat_screen");
  stage.Frames(4);
  Type(L"42");
  stage.Press(KW::GAMEKEY_ESCAPE);
  stage.Frames(4);
  EXPECT_EQ(stage.ended, std::vector<std::string>{"cheat_screen:back"});
  EXPECT_EQ(KW::GetGameProperties()->GetInt("LevelNumber"), 5);
}

TEST_F(QuestionScreens, TheNoMoreMovesQuestionEndsWithTheClickWithoutAHide) {
  for (const auto& [x, answer] : {std::pair{kLeftX, "yes"}, {kMiddleX, "no"}}) {
    stage.ended.clear();
    stage.Open("no_more_moves", "main_menu.hint_nomoves");
    stage.Frames(4);
    stage.Click(x, kButtonY);
    // The other questions get four frames after the click for their hide; a hide longer than one
    // frame would leave stage.ended empty here and fail the test.
    stage.Frames(1); // the answer ends the screen in the next update
    EXPECT_EQ(stage.ended, std::vector<std::string>{std::string("no_more_moves:") + answer});
  }
}

} // namespace

// The framework's stock screens on the SDL engine with the built pack: a name typed with real key and text
// events, questions answered by real mouse clicks, a player removed from the change-player list.
#include "core/input/CGameProperties.h"
#include "engine/gui/CChangePlayerMenuScreen.h"
#include "engine/gui/CListBoxControl.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/CApplication.h"
#include "engine/startup/ShellCallbacks.h"
#include "tests/integration/ScriptedScreens.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using namespace KW::HGENS;
using KW::THolder;

class StockScreensTest : public scripted::ScriptedScreens {
protected:
  void SetUp() override {
    ScriptedScreens::SetUp();
    manager->RegisterScreen("change_player_screen", &CChangePlayerMenuScreen::Create);
  }
  // "new" and "remove" open the new-player and confirm screens over the change-player screen.
  bool StaysOnStack(const std::string& result) const override { return result == "new" || result == "remove"; }
};

TEST_F(StockScreensTest, ANameTypedWithRealKeysLeavesWithEnter) {
  Open("new_player_screen", "main_menu.newplayer_screen");
  Wait(20); // "_show"
  Do([] { PushText("A"); });
  Do([] { PushText("n"); });
  Do([] { PushText("na"); });
  Key(SDLK_LEFT, SDL_SCANCODE_LEFT);
  Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE); // removes the second "n"
  Key(SDLK_END, SDL_SCANCODE_END);
  Wait(22); // the caret blinks on again a second after the screen opened
  Snapshot("new_player_screen.png");
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Wait(20); // "_hide"
  Run();
  EXPECT_EQ(results, std::vector<std::string>{"new_player_screen:back"});
  EXPECT_EQ(KW::GetGameProperties()->GetString("NewPlayerName"), L"Ana");
  // The caret stands in the field after the name: a gold bar right of "Ana".
  SDL_Surface* shot = IMG_Load((shots + "/new_player_screen.png").c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  int caretColumns = 0;
  for (int x = 240; x < 280; ++x) {
    const Uint32 p = static_cast<const Uint32*>(rgb->pixels)[288 * rgb->pitch / 4 + x];
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    caretColumns += r > 200 && g > 170 && b < 170;
  }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(shot);
  EXPECT_GE(caretColumns, 2);
  ExpectCleanLog();
}

TEST_F(StockScreensTest, TheQuestionIsAnsweredByAClickOnYesOrNo) {
  Open("confirm_screen", "main_menu.confirm_screen", "confirm_remove");
  Wait(20);
  Snapshot("confirm_screen.png");
  Click(196, 360); // "yes"
  Wait(20);
  Run(); // the loop ends with the last screen
  Open("confirm_screen", "main_menu.confirm_screen", "confirm_remove");
  Wait(20);
  Click(396, 360); // "no"
  Wait(20);
  Run();
  EXPECT_EQ(results, (std::vector<std::string>{"confirm_screen:yes", "confirm_screen:no"}));
  ExpectCleanLog();
}

TEST_F(StockScreensTest, APlayerIsRemovedFromTheListAfterConfirmation) {
  Open("change_player_screen", "main_menu.changeplayer_screen");
  auto* page = static_cast<CChangePlayerMenuScreen*>(manager->GetTopScreen().Get());
  for (const wchar_t* name : {L"Ana", L"Bert", L"Cleo"}) page->GetListBox()->AddItem(name);
  Wait(20);
  Click(280, 204); // the second line
  Wait(2);
  Snapshot("change_player_screen.png");
  Click(476, 450); // "remove"
  Wait(20);
  Snapshot("change_player_confirm.png");
  Click(196, 360); // "yes"
  Wait(30);
  Run();
  std::vector<std::wstring> names(page->GetListBox()->GetItems().begin(), page->GetListBox()->GetItems().end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Ana", L"Cleo"}));
  EXPECT_EQ(page->GetListBox()->GetSelected(), 0);
  ExpectCleanLog();
}

TEST_F(StockScreensTest, DraggingTheScrollKnobTurnsALongListToItsEnd) {
  Open("change_player_screen", "main_menu.changeplayer_screen");
  auto* page = static_cast<CChangePlayerMenuScreen*>(manager->GetTopScreen().Get());
  for (const wchar_t* name : {L"Ana", L"Bert", L"Cleo", L"Dora", L"Emil", L"Fred", L"Gina", L"Hugo"})
    page->GetListBox()->AddItem(name);
  Wait(20);
  Do([] { PushMouse(SDL_MOUSEMOTION, 464, 181); }); // the knob at the top of the track
  Do([] { PushMouse(SDL_MOUSEBUTTONDOWN, 464, 181); });
  for (int y = 200; y <= 400; y += 50) Do([y] { PushMouse(SDL_MOUSEMOTION, 464, y); });
  Do([] { PushMouse(SDL_MOUSEBUTTONUP, 464, 400); });
  Wait(3);
  Snapshot("change_player_scrolled.png");
  Run();
  ASSERT_TRUE(page->GetListBox()->GetSlider());
  EXPECT_TRUE(page->GetListBox()->GetSlider()->IsVisible());
  EXPECT_EQ(page->GetListBox()->GetSlider()->GetValue(), 100);
  EXPECT_EQ(page->GetListBox()->GetFirstVisible(), 3); // the last five of eight
  ExpectCleanLog();
}

} // namespace

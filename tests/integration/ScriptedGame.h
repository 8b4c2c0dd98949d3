// The game's own application on scripted frames, as a player meets it after the splash: every texture loaded, the
// splash screens gone and a new player with the game's defaults (hints on) current. Screens open through the
// game's flow; the test only clicks, types and waits.
#pragma once

#include "engine/gui/CBaseControl.h"
#include "engine/pictures/CResourceCache.h"
#include "game/app/flow/CApplication.h"
#include "game/app/flow/CCheatClass.h"
#include "game/field/common/CFieldContext.h"
#include "game/app/players/CPlayerManager.h"
#include "tests/integration/ScriptedFrames.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace scripted {

class ScriptedGame : public ScriptedRunTest {
protected:
  void SetUp() override {
    StartRun("game.log");
    // What the loading screen would have loaded by now.
    KW::THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
    cache->RequestAllModules();
    cache->CommitRequests();
    for (int left = cache->GetWorkingSetSize(); cache->GetProgress() < 1.f && left >= 0; --left) cache->LoadNext();
    manager->DestroyAllScreens();
    CPlayerManager& players = CPlayerManager::Instance();
    players.AddPlayer(L"Ann");
    players.currentPlayer = L"Ann";
    std::srand(7); // the same boards every run
  }
  void TearDown() override {
    ScriptedRunTest::TearDown();
    CPlayerManager::Instance() = CPlayerManager();
    CFieldContext::Instance().cheatMode = false;
  }
  KW::HGENS::CApplication* MakeApplication() override {
    return new TFixedStepApplication<::CApplication>(engine.get(), &CCheatClass::Instance());
  }

  void OpenMainMenu() { Open("main_screen", "main_menu.main_menu"); }
  // A new game from the main menu: "play", the first stage's card sent away with Enter and the tutorial's first
  // explanation closed with its "ok"; the board then waits for the tutorial's move.
  void StartFirstLevel() {
    OpenMainMenu();
    Wait(30);
    ClickControl("play");
    WaitFor("stage_screen");
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    WaitFor("hint_screen");
    ClickControl("ok");
    Wait(30);
  }
  // Plays on from the main menu: the level in progress is continued.
  void ContinueTheLevel() {
    OpenMainMenu();
    Wait(30);
    ClickControl("play");
    WaitFor("continue_restart_cancel_menu_screen");
    ClickControl("continue");
    WaitFor("game_process_screen");
    Wait(250); // the board flies in and settles
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Do([] {});
  }
  // Frames until the named screen is on top, at most `frames`; then a few more for its "_show".
  void WaitFor(const std::string& screen, int frames = 500) {
    auto left = std::make_shared<int>(frames);
    Do([this, screen, left] {
      if (TopScreen() != screen && --*left > 0) --nextStep; // this step again in the next frame
    });
    Wait(20);
  }
  void Key(SDL_Keycode sym, SDL_Scancode code) {
    Do([=] { PushKey(SDL_KEYDOWN, sym, code); });
    Do([=] { PushKey(SDL_KEYUP, sym, code); });
  }
  void Click(int x, int y) {
    Press(x, y);
    Do([] { PushMouse(SDL_MOUSEMOTION, 790, 590); });
  }
  // Moves the cursor onto the middle of the top screen's control, as it stands then, and clicks it.
  void ClickControl(const std::string& name) {
    auto at = std::make_shared<KW::TPoint<int>>();
    Do([this, name, at] {
      KW::THolder<KW::IScreen> top = manager->GetTopScreen();
      KW::THolder<KW::HGENS::CBaseControl> control = top ? top->FindControl(name) : KW::THolder<KW::HGENS::CBaseControl>();
      ASSERT_TRUE(control) << TopScreen() << " has no " << name;
      const KW::CRect& r = control->GetRect();
      *at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      PushMouse(SDL_MOUSEMOTION, at->x, at->y);
    });
    Do([at] { PushMouse(SDL_MOUSEBUTTONDOWN, at->x, at->y); });
    Do([at] { PushMouse(SDL_MOUSEBUTTONUP, at->x, at->y); });
    Do([] { PushMouse(SDL_MOUSEMOTION, 790, 590); });
  }
  // Runs the steps scheduled so far, until they are done or no screen is left.
  void Run() {
    engine->System_Start();
    steps.clear();
    nextStep = 0;
  }
  std::string TopScreen() const {
    KW::THolder<KW::IScreen> top = manager->GetTopScreen();
    return top ? top->GetName() : "";
  }
};

} // namespace scripted

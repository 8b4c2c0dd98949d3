// The game as a player meets it, for runs through the whole campaign: the game's own application on the SDL
// engine with the built pack, started as the shell starts it, played at a fixed 16 ms a frame by mouse, keys and
// typed text, ended, and started again on the settings it saved. Frames are rasterised only where a screenshot
// asks for one (DrawOnRequestEngine), so thousands of frames play in seconds. The screens the game opens are
// noted with where the player stood.
#pragma once

#include "core/input/CGameProperties.h"
#include "engine/gui/CBaseControl.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/CApplication.h"
#include "game/app/flow/CCheatClass.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/app/play/GameMusicBag.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/integration/DrawOnRequestEngine.h"
#include "tests/integration/ScriptedFrames.h"
#include "tests/integration/SdlBotInput.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace campaign {

using KW::THolder;

constexpr float kFrameMs = 16.f;

// The game's application with the game's cheat listener, on frames of a fixed length.
class FixedFrameGame : public CApplication {
public:
  explicit FixedFrameGame(HGE* hge) : CApplication(hge, &CCheatClass::Instance()) {}
  bool Frame(float) override { return CApplication::Frame(kFrameMs); }
};

// A screen the game opened, and where the player stood then.
struct SeenScreen {
  std::string name;
  int level = 0;  // the player's level number
  int stages = 0; // the player's trophies
};

class CampaignGame : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    FindGameFolders(game, shots);
    if (HasFatalFailure()) return;
    ForgetTheProcess();
  }
  void TearDown() override {
    StopGame();
    ForgetTheProcess();
    SdlTestEngine::TearDown();
  }

  // Starts the game as the shell does: the engine, the pack, the game's application and its Init (splash first).
  // rand is seeded after Init, which seeds it from the clock, so every run deals the same boards.
  void StartGame(unsigned seed) {
    drawer = std::make_unique<DrawOnRequestEngine>(*engine);
    hgeInstall(drawer.get());
    logs.push_back(Path("campaign_" + std::to_string(logs.size() + 1) + ".log"));
    ASSERT_TRUE(StartAsTheShell(logs.back(), ScriptedFrame));
    ASSERT_TRUE(drawer->Resource_AttachPack((game + "/resource.dat").c_str()));
    application = new FixedFrameGame(drawer.get());
    KW::HGENS::SetApplication(application); // the shell owns it
    steps.clear();
    nextStep = 0;
    ASSERT_TRUE(application->Init());
    std::srand(seed);
    manager = KW::HGENS::CGameManager::GetInstance();
    manager->GetScreenCreatedEvent() += KW::CreateDelegate(this, &CampaignGame::OnScreenCreated);
    hands = std::make_unique<SdlBotInput>(*drawer);
  }

  // The program's end once no screen is left: the shell's shutdown (the settings saved), the engine's, and a
  // fresh engine for the next start. What only the process remembered is forgotten, as a new process would.
  void StopGame() {
    if (!application) return;
    manager.Reset();
    framesDrawn += drawer->FramesDrawn();
    application->Shutdown();
    KW::HGENS::SetApplication(nullptr);
    application = nullptr;
    hands.reset();
    hgeInstall(nullptr);
    engine->System_Shutdown();
    drawer.reset();
    engine = CSdlEngine::Create();
    hgeInstall(engine.get());
  }
  void RestartGame(unsigned seed) {
    StopGame();
    ForgetTheProcess();
    StartGame(seed);
  }
  static void ForgetTheProcess() {
    CPlayerManager::Instance() = CPlayerManager();
    KW::CGameProperties& vars = *KW::GetGameProperties();
    vars = KW::CGameProperties();
    CFieldContext::Instance().cheatMode = false;
    GameMusicBag() = CWeightedBag();
  }

  // ---- Frames and what the player does ----------------------------------------------------------------------
  void Frame() {
    hands->Frame();
    ++frames;
  }
  void Frames(int count) {
    for (int i = 0; i < count && manager->GetTopScreen(); ++i) Frame();
  }
  // Frames until `done` holds (checked before each), at most `bound`; false when it never did.
  bool WaitFor(const std::function<bool()>& done, int bound) {
    for (int i = 0; i < bound; ++i) {
      if (done()) return true;
      if (!manager->GetTopScreen()) return false;
      Frame();
    }
    return done();
  }
  std::string Top() {
    THolder<KW::IScreen> top = manager->GetTopScreen();
    return top ? top->GetName() : "";
  }
  bool WaitForTop(const std::string& name, int bound) {
    return WaitFor([&] { return Top() == name; }, bound);
  }
  CGameProcessScreen* Game() {
    return dynamic_cast<CGameProcessScreen*>(manager->FindScreen(kGameProcessScreen).Get());
  }
  CPlayerProfile& Player() { return CPlayerManager::Instance().GetCurrentProfile(); }

  // A left click: the cursor there for a frame, the button down for a frame, then up.
  void Click(int x, int y) {
    hands->MoveMouse(x, y);
    Frame();
    hands->Key(HGEK_LBUTTON, true);
    Frame();
    hands->Key(HGEK_LBUTTON, false);
    Frame();
  }
  // Clicks the middle of the top screen's control once it is visible and enabled; false when it never is.
  bool ClickControl(const std::string& name, int bound = 300) {
    auto usable = [&] {
      THolder<KW::IScreen> top = manager->GetTopScreen();
      THolder<KW::HGENS::CBaseControl> control = top ? top->FindControl(name) : THolder<KW::HGENS::CBaseControl>();
      return control && control->IsVisible() && control->IsEnabled() && control->GetRect() != KW::CRect{};
    };
    if (!WaitFor(usable, bound)) return false;
    const KW::CRect r = manager->GetTopScreen()->FindControl(name)->GetRect();
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return true;
  }
  void Type(const char* utf8) {
    PushText(utf8);
    Frame();
  }
  void KeyDown(SDL_Keycode sym, SDL_Scancode code) { PushKey(SDL_KEYDOWN, sym, code); }
  void KeyUp(SDL_Keycode sym, SDL_Scancode code) { PushKey(SDL_KEYUP, sym, code); }
  void PressKey(SDL_Keycode sym, SDL_Scancode code) {
    KeyDown(sym, code);
    Frame();
    KeyUp(sym, code);
    Frame();
  }

  // The screen as the player sees it after `lead` more frames, drawn by the SDL backend, written to
  // build/screenshots; the path of the file.
  std::string Screenshot(const std::string& name, int lead = 30) {
    drawer->DrawFrames(lead);
    Frames(lead);
    return Snapshot(name);
  }
  // What the last frame drew, into build/screenshots.
  std::string Snapshot(const std::string& name) {
    const std::string path = shots + "/" + name;
    EXPECT_TRUE(drawer->System_Snapshot(path.c_str())) << path;
    ++shotsTaken;
    return path;
  }

  // The logs of every start so far, one after the other.
  std::string Log() const {
    std::stringstream text;
    for (const std::string& file : logs) {
      std::ifstream in(file);
      text << in.rdbuf();
    }
    return text.str();
  }

  void OnScreenCreated(THolder<KW::IScreen> screen) {
    const CPlayerProfile& player = Player();
    seen.push_back({screen->GetName(), player.counters[PROFILE_LEVEL], player.counters[PROFILE_STAGES]});
  }

  std::string game, shots;
  std::vector<std::string> logs; // one per start of the game
  std::unique_ptr<DrawOnRequestEngine> drawer;
  std::unique_ptr<SdlBotInput> hands;
  FixedFrameGame* application = nullptr;
  THolder<KW::HGENS::CGameManager> manager;
  std::vector<SeenScreen> seen;
  int frames = 0;      // played
  int framesDrawn = 0; // of the runs that ended
  int shotsTaken = 0;
};

} // namespace campaign

// The game's application: start-up, the screen registry and the flow between the screens.
#include "game/app/flow/CApplication.h"

#include "core/animation/IAnimationData.h"
#include "core/input/CGameProperties.h"
#include "core/io/Encoding.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/resources/CResource.h"
#include "engine/screens/CCustomCursor.h"
#include "engine/screens/CGameManager.h"
#include "engine/screens/CSmoothShow.h"
#include "engine/startup/Services.h"
#include "game/app/common/ScreenFade.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/CCheatClass.h"
#include "game/app/flow/GameProcessSettings.h"
#include "game/app/flow/ICheatListener.h"
#include "game/app/hints/CHintScreen.h"
#include "game/app/hints/CHintScreen2.h"
#include "game/app/menus/CHelpScreen.h"
#include "game/app/menus/CHighScoreScreen.h"
#include "game/app/menus/CMainMenuScreen.h"
#include "game/app/menus/CTarnoviaChangePlayerMenuScreen.h"
#include "game/app/menus/CTarnoviaOptionsMenuScreen.h"
#include "game/app/play/CCheatScreen.h"
#include "game/app/play/CContinueRestartCancelMenuScreen.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/app/play/CInGameMenu.h"
#include "game/app/play/CNoMoreMoves.h"
#include "game/app/play/CStageScreen.h"
#include "game/app/play/CStatisticScreen.h"
#include "game/app/play/GameMusicBag.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/splash/CSplashScreen.h"
#include "game/app/splash/CSplashScreen2.h"
#include "game/app/trophies/CFinalScreen.h"
#include "game/app/trophies/CTrofyScreen.h"
#include "game/app/trophies/CTrophyFinalScreen.h"
#include "game/field/level/CLevelDescription.h"

#include <cstdint>

using KW::THolder;
using KW::IScreen;

namespace {

// Runs the game as a set of named screens that end with a result string, which the handlers here
// turn into the next screen. Init loads the splash textures, files the handlers, hooks the
// manager's events, loads the settings, registers the screen factories and opens the first splash.
// Each time the manager creates a screen, OnScreenCreated attaches the handlers filed under its
// name. A finish handler then typically fades, destroys the old screens and opens the next. The
// settings events carry the player store to and from the settings file.
constexpr float kFadeMs = 1000.f;
// Every screen factory: the screen with the one reference its holder takes.
template <class Screen> THolder<IScreen> MakeScreen() { return THolder<IScreen>(new Screen); }

} // namespace

// Both pointers may be null: without a cheat listener the cheat hooks are left out, and each
// direct use of the engine in this class is guarded.
CApplication::CApplication(HGE* engine, ICheatListener* cheatListener)
    : KW::HGENS::CApplication(engine), cheat(cheatListener) {
  if (hge) hge->System_SetState(HGE_ICON, "Icon\\102.png");
}

CApplication::~CApplication() = default;

// The cheat singleton is joined to the game here. Code that constructs the class directly with a
// null listener, as the fuzzers do, runs without it.
KW::HGENS::CApplication* CApplication::Create(HGE* engine) {
  return new CApplication(engine, &CCheatClass::Instance());
}

bool CApplication::Init() {
  // The base goes first, since everything below uses the manager without checking it.
  if (!KW::HGENS::CApplication::Init()) return false;
  if (cheat) {
    // Hooked before the first screen is created further down, so the listener hears of that one
    // too.
    manager->GetCharEvent() += KW::CreateDelegate(cheat, &ICheatListener::OnChar);
    manager->GetScreenCreatedEvent() += KW::CreateDelegate(cheat, &ICheatListener::OnScreenCreated);
    if (THolder<KW::IAnimationData> data = KW::GetResource()->GetAnimationData("screen_common", "cheat_mode"))
      cheat->SetIndicator(data->CreateAnimation());
  }
  LoadSplashTextures();
  // The handlers have to be filed and the events hooked before the first CreateScreen, because
  // OnScreenCreated looks them up at that moment. The load event must also be hooked before
  // LoadSettings, or the players block would go unread.
  FillScreenHandlers();
  RegisterManagerDelegates();
  LoadGameProcessSettings();
  manager->LoadSettings();
  // Has to come before the splash is created below, as the manager makes screens from these
  // factories.
  RegisterScreens();
  manager->CreateScreen(kSplashScreen2, "", {}, "");
  if (THolder<IScreen> splash = manager->FindScreen(kSplashScreen2)) splash->Activate();
  ResetGameMusicBag();
  return true;
}

void CApplication::Shutdown() {
  // The listener is not owned here and may outlive the application, so it lets go of its animation
  // before the base shuts down.
  if (cheat) cheat->SetIndicator({});
  KW::HGENS::CApplication::Shutdown();
}

// Reacts to changes of the left button, not to its state: cursorReleased remembers what was last
// shown, so a button held for many frames starts "_down" once. Without an engine the button counts
// as up.
bool CApplication::Frame(float ms) {
  const bool down = hge && hge->Input_GetKeyState(HGEK_LBUTTON);
  if (down && cursorReleased) {
    ShowCursorPart("_down");
    cursorReleased = false;
  } else if (!down && !cursorReleased) {
    ShowCursorPart("_up");
    cursorReleased = true;
  }
  return KW::HGENS::CApplication::Frame(ms);
}

void CApplication::ShowCursorPart(const char* part) {
  KW::CAnimationHandle cursor = KW::HGENS::CCustomCursor::GetInstance()->GetAnimation();
  if (!cursor) return;
  // Played and stopped at once: the cursor keeps the part's last frame.
  cursor->Play(part, 0, false);
  cursor->Stop();
}

// Loads the splash pictures before returning, so they are ready when Init creates the splash. The
// counter bounds the loop even if progress never reaches 1: a working set of 5 allows at most 6
// calls.
void CApplication::LoadSplashTextures() {
  THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
  cache->RequestModule("splash");
  cache->CommitRequests();
  // Each call loads or tries one texture, so the working set is used up after at most its size calls.
  for (int left = cache->GetWorkingSetSize(); cache->GetProgress() < 1.f && left >= 0; --left) cache->LoadNext();
}

// One handler for each type: emplace keeps the first, and a second one for the same type is
// ignored. AddFinishedHandler works the same way.
void CApplication::AddActivatedHandler(const std::string& type, THolder<ScreenHandler> handler) {
  activatedHandlers.emplace(type, handler);
}

void CApplication::AddFinishedHandler(const std::string& type, THolder<ScreenHandler> handler) {
  finishedHandlers.emplace(type, handler);
}

THolder<CApplication::ScreenHandler> CApplication::MakeScreenDelegate(void (CApplication::*method)(THolder<IScreen>)) {
  return KW::CreateDelegate(this, method);
}

// Screens not named here get no handling of their results from this class beyond the "back" rule
// in OnScreenClosed. The names must equal those in RegisterScreens, since the lookup is by screen
// name.
void CApplication::FillScreenHandlers() {
  AddActivatedHandler(kMainScreen, MakeScreenDelegate(&CApplication::OnMainScreenActivated));
  AddFinishedHandler(kMainScreen, MakeScreenDelegate(&CApplication::OnMainScreenFinished));
  AddFinishedHandler("in_game_menu_screen", MakeScreenDelegate(&CApplication::OnInGameMenuFinished));
  AddFinishedHandler(kSplashScreen, MakeScreenDelegate(&CApplication::OnSplashFinished));
  AddFinishedHandler("cheat_screen", MakeScreenDelegate(&CApplication::OnCheatScreenFinished));
  AddFinishedHandler("statistic_screen", MakeScreenDelegate(&CApplication::OnStatisticFinished));
  AddFinishedHandler("trofy_screen", MakeScreenDelegate(&CApplication::OnTrophyScreenFinished));
}

void CApplication::RegisterManagerDelegates() {
  manager->GetScreenCreatedEvent() += MakeScreenDelegate(&CApplication::OnScreenCreated);
  manager->GetScreenClosedEvent() += MakeScreenDelegate(&CApplication::OnScreenClosed);
  manager->GetLoadSettingsEvent() += KW::CreateDelegate(this, &CApplication::OnLoadSettings);
  manager->GetSaveSettingsEvent() += KW::CreateDelegate(this, &CApplication::OnSaveSettings);
}

void CApplication::RegisterScreens() {
  // The game's screens in the order the game has always registered them; the others are still to come.
  const std::pair<const char*, KW::ScreenFactory> screens[] = {
      {kGameProcessScreen, &CGameProcessScreen::Create},
      {kMainScreen, &CMainMenuScreen::Create},
      {"change_player_screen", &CTarnoviaChangePlayerMenuScreen::Create},
      {"in_game_menu_screen", &CInGameMenu::Create},
      {"continue_restart_cancel_menu_screen", &CContinueRestartCancelMenuScreen::Create},
      {kSplashScreen, &MakeScreen<CSplashScreen>},
      {kSplashScreen2, &MakeScreen<CSplashScreen2>},
      {"trofy_screen", &MakeScreen<CTrofyScreen>},
      {"help_screen", &CHelpScreen::Create},
      {"high_score_screen", &CHighScoreScreen::Create},
      {"final_screen", &MakeScreen<CFinalScreen>},
      {"trophy_final_screen", &MakeScreen<CTrophyFinalScreen>},
      {"cheat_screen", &CCheatScreen::Create},
      {"options_screen", &CTarnoviaOptionsMenuScreen::Create},
      {"statistic_screen", &CStatisticScreen::Create},
      {"no_more_moves", &CNoMoreMoves::Create},
      {"hint_screen", &CHintScreen::Create},
      {"hint_screen_2", &CHintScreen2::Create},
      {"stage_screen", &CStageScreen::Create},
  };
  for (const auto& [type, factory] : screens) RegisterScreen(type, factory);
}

// The type is also noted in registered, this class's own list. A screen registered straight with
// the manager would be missing from it.
void CApplication::RegisterScreen(const std::string& type, KW::ScreenFactory factory) {
  manager->RegisterScreen(type, factory);
  registered.insert(type);
}

// Runs for each new instance, so a screen that is destroyed and opened again gets its handlers
// again.
void CApplication::OnScreenCreated(THolder<IScreen> screen) {
  auto activated = activatedHandlers.find(screen->GetName());
  if (activated != activatedHandlers.end() && activated->second) screen->GetActivateEvent() += activated->second;
  auto finished = finishedHandlers.find(screen->GetName());
  if (finished != finishedHandlers.end() && finished->second) screen->GetFinishEvent() += finished->second;
}

// Only "back" is handled here, for any type of screen; other results are left to the finish
// handlers.
void CApplication::OnScreenClosed(THolder<IScreen> screen) {
  // The ended screen is still the top of the stack.
  if (screen->GetResult() == "back") manager->DestroyScreen(screen->GetName());
}

// The tag goes first so that OnLoadSettings can tell a block it knows before it reads any of it.
void CApplication::OnSaveSettings(THolder<KW::IDataOutputStream> stream) {
  KW::WriteInt32(static_cast<int>(CPlayerManager::kBlockTag), stream->Stream());
  CPlayerManager::Instance().Write(stream->Stream());
}

void CApplication::OnLoadSettings(THolder<KW::IDataInputStream> stream) {
  std::int32_t tag = 0;
  // A short file is noticed by the manager.
  if (!KW::ReadInt32(stream->Stream(), tag)) return;
  // A block we cannot read is kept aside with the file, whatever wrote it: the next save would lose it.
  bool readable = true;
  // The tag is read as signed and compared as unsigned, so a value with the top bit set still
  // matches.
  if (static_cast<std::uint32_t>(tag) != CPlayerManager::kBlockTag) {
    if (hge)
      hge->System_Log("Setting file: the players block has the tag %08X, not %08X", static_cast<unsigned>(tag),
                      static_cast<unsigned>(CPlayerManager::kBlockTag));
    readable = false;
  } else if (!CPlayerManager::Instance().Read(stream->Stream())) {
    if (hge) hge->System_Log("Setting file: the players block does not read");
    readable = false;
  }
  if (!readable)
    if (KW::HGENS::CGameManager* live = KW::HGENS::CGameManager::Peek()) live->RejectLoadedSettings();
}

// Takes the scene from the screen, so it has to run before that screen is destroyed; the handlers
// that fade call it ahead of any Destroy.
void CApplication::FadeFrom(IScreen& screen) { StartScreenFade(screen.GetScene(), kFadeMs); }

// The child receives the opener's scene and is activated at once, while the opener stays. Open
// below passes no scene and only creates the screen. Both do nothing for a type that is not
// registered.
void CApplication::OpenChild(IScreen& opener, const std::string& type, const std::string& layout) {
  if (IsRegistered(type)) manager->CreateAndActivateScreen(type, layout, opener.GetScene(), "");
}

void CApplication::Open(const std::string& type, const std::string& layout) {
  if (IsRegistered(type)) manager->CreateScreen(type, layout, {}, "");
}

// Brings back the "_svitok" part that OnMainScreenFinished hides when it opens some of the child
// screens.
void CApplication::OnMainScreenActivated(THolder<IScreen> screen) {
  if (KW::CAnimationHandle root = screen->GetRoot()) {
    root->SetChildVisible("_svitok", true);
    root->SetChildNumber("_score_num", 0);
  }
}

// Results fall into two groups: those in the table open a child over the main screen, which stays,
// while "exit", "trophy" and "menu" clear all screens and open a new one. Any other result is
// ignored. The holder is taken by value, so the screen and its result can still be read after
// DestroyAllScreens.
void CApplication::OnMainScreenFinished(THolder<IScreen> screen) {
  const std::string& result = screen->GetResult();
  struct Child {
    const char* result;
    const char* type;
    const char* layout;
    bool hidesSvitok;
  };
  static constexpr Child kChildren[] = {
      {"options", "options_screen", "main_menu.screen_options", true},
      {"score", "high_score_screen", "screen_high.show_screen_high", true},
      {"help", "help_screen", "screen_help", false},
      {"player", "change_player_screen", "main_menu.changeplayer_screen", true},
  };
  for (const Child& child : kChildren) {
    if (result != child.result) continue;
    OpenChild(*screen, child.type, child.layout);
    if (KW::CAnimationHandle root = screen->GetRoot(); root && child.hidesSvitok) root->SetChildVisible("_svitok", false);
    return;
  }
  if (result != "exit" && result != "trophy" && result != "menu") return;
  FadeFrom(*screen);
  manager->DestroyAllScreens();
  if (result == "exit") {
    Open("final_screen", "main_menu.final_screen");
  } else if (result == "trophy") {
    // Tells OnTrophyScreenFinished that the trophies were opened from the menu, so that closing
    // them leads back there and not into a game.
    KW::GetGameProperties()->SetInt("BackToMainMenu", 1);
    Open("trofy_screen", "trofy.screen_trofy");
  } else {
    Open(kMainScreen, kMainMenuLayout);
  }
}

// Only "menu" leaves the game; with any other result this handler does nothing. The fade is taken
// from the menu before it and the game screen below it are destroyed.
void CApplication::OnInGameMenuFinished(THolder<IScreen> screen) {
  if (screen->GetResult() != "menu") return;
  FadeFrom(*screen);
  manager->DestroyScreen("in_game_menu_screen");
  // Its Close stores the level in progress.
  manager->DestroyScreen(kGameProcessScreen);
  Open(kMainScreen, kMainMenuLayout);
}

void CApplication::OnSplashFinished(THolder<IScreen> screen) {
  FadeFrom(*screen);
  manager->DestroyScreen(kSplashScreen);
  Open(kMainScreen, kMainMenuLayout);
  // The value comes from the settings that Init loaded. With 0 this handler sets no cursor, and
  // ShowCursorPart returns quietly as long as there is no cursor animation.
  if (KW::GetGameProperties()->GetInt("CustomCursor") != 0) {
    KW::HGENS::CCustomCursor::GetInstance()->Set("cursor.custom");
    // The first frame with the button up then shows "_up".
    ShowCursorPart("_down");
    cursorReleased = false;
  }
}

void CApplication::OnCheatScreenFinished(THolder<IScreen> screen) {
  if (screen->GetResult() != "ok") return;
  // The in-game screen counts the stages before the chosen level as won: a level without a playable file gives
  // way to the first before they are counted, not after, so no trophy comes for stages never played.
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  const int chosen = properties->GetInt("LevelNumber");
  // A temporary description is loaded only to see whether the level can be played. Level 1 is not
  // tested, being itself the fallback: a chosen 57 without a playable file becomes 1.
  if (chosen > 1 && !CLevelDescription().Load(chosen)) {
    if (hge) hge->System_Log("Level %d cannot be played: level 1 starts instead", chosen);
    properties->SetInt("LevelNumber", 1);
  }
  manager->DestroyAllScreens();
  Open(kGameProcessScreen, "screen_game.screen_game_process");
}

void CApplication::OnStatisticFinished(THolder<IScreen>) { manager->DestroyScreen("statistic_screen"); }

// The way on is chosen in order: a map or win flag leads to the main menu, then a visit that began
// in the menu returns to it, and otherwise the game screen opens for the next level.
void CApplication::OnTrophyScreenFinished(THolder<IScreen> screen) {
  FadeFrom(*screen);
  manager->DestroyAllScreens();
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // Neither flag is reset here: the main menu resets "ShowMapScreen", and "GameWinJustNow" stays for the run.
  if (properties->GetInt("ShowMapScreen") > 0 || properties->GetInt("GameWinJustNow") > 0) {
    Open(kMainScreen, kMainMenuLayout);
  } else if (properties->GetInt("BackToMainMenu") > 0) {
    // Used up by one visit: left at 1, it would also send the player to the menu after a trophy
    // won during play.
    properties->SetInt("BackToMainMenu", 0);
    Open(kMainScreen, kMainMenuLayout);
  } else {
    Open(kGameProcessScreen, "screen_game.screen_game_process");
  }
}

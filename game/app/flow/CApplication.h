// The game's application: the framework's start-up plus the game's screens, the flow between them, the player
// block of the settings file, the gameplay timings and the custom cursor's pressed and released looks.
#pragma once

#include "core/io/IDataInputStream.h"
#include "core/io/IDataOutputStream.h"
#include "core/object/TDelegate.h"
#include "engine/screens/IGameManager.h"
#include "engine/screens/IScreen.h"
#include "engine/startup/CApplication.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

class ICheatListener;

class CApplication : public KW::HGENS::CApplication {
public:
  using ScreenHandler = KW::IDelegate1<void, KW::THolder<KW::IScreen>>;

  // The cheat listener is not owned; without one the game runs without cheat mode.
  CApplication(HGE* hge, ICheatListener* cheat);
  ~CApplication() override;

  // The descriptor's factory.
  static KW::HGENS::CApplication* Create(HGE* hge);

  bool Init() override;
  void Shutdown() override;
  bool Frame(float ms) override;

  // Each screen type takes at most one handler of each kind; a second one for the same name is ignored.
  void AddActivatedHandler(const std::string& type, KW::THolder<ScreenHandler> handler);
  void AddFinishedHandler(const std::string& type, KW::THolder<ScreenHandler> handler);
  // Registers a screen type with the manager and notes it: the flow opens only screens that exist.
  void RegisterScreen(const std::string& type, KW::ScreenFactory factory);
  bool IsRegistered(const std::string& type) const { return registered.count(type) != 0; }
  // True while the custom cursor shows (or would show) its released look.
  bool IsCursorReleased() const { return cursorReleased; }

  void OnScreenCreated(KW::THolder<KW::IScreen> screen);
  void OnScreenClosed(KW::THolder<KW::IScreen> screen);
  void OnSaveSettings(KW::THolder<KW::IDataOutputStream> stream);
  void OnLoadSettings(KW::THolder<KW::IDataInputStream> stream);

private:
  void FillScreenHandlers();
  void RegisterManagerDelegates();
  void RegisterScreens();
  void LoadSplashTextures();
  KW::THolder<ScreenHandler> MakeScreenDelegate(void (CApplication::*method)(KW::THolder<KW::IScreen>));

  void OnMainScreenActivated(KW::THolder<KW::IScreen> screen);
  void OnMainScreenFinished(KW::THolder<KW::IScreen> screen);
  void OnInGameMenuFinished(KW::THolder<KW::IScreen> screen);
  void OnSplashFinished(KW::THolder<KW::IScreen> screen);
  void OnCheatScreenFinished(KW::THolder<KW::IScreen> screen);
  void OnStatisticFinished(KW::THolder<KW::IScreen> screen);
  void OnTrophyScreenFinished(KW::THolder<KW::IScreen> screen);

  // Fades the ending screen's picture out over whatever comes next; call it before destroying any screen.
  void FadeFrom(KW::IScreen& screen);
  // A child over the opener, in the opener's scene.
  void OpenChild(KW::IScreen& opener, const std::string& type, const std::string& layout);
  // A top-level screen, when this game has it; otherwise nothing (an empty stack ends the program).
  void Open(const std::string& type, const std::string& layout);
  // Shows the last frame of the custom cursor's part, when a custom cursor shows.
  static void ShowCursorPart(const char* part);

  std::unordered_map<std::string, KW::THolder<ScreenHandler>> activatedHandlers;
  std::unordered_map<std::string, KW::THolder<ScreenHandler>> finishedHandlers;
  bool cursorReleased = false;
  ICheatListener* cheat;
  std::unordered_set<std::string> registered;
};

// The screen manager: screen factories and stack, the frame's update and picture, the settings file.
#pragma once

#include "core/object/THolder.h"
#include "engine/screens/CScreenRenderer.h"
#include "engine/screens/IGameManager.h"
#include "engine/sound/CGameSound.h"
#include "engine/sound/CMusic.h"

#include <list>
#include <string>
#include <unordered_map>

namespace KW::HGENS {

// Holds screen factories by type name, a stack of live screens and the renderer that draws the
// effect, overlay and cursor around them. Screens, effects and game code meet through its events,
// which are handed out by reference, so a listener subscribes directly on the manager's own lists
// and depends on its lifetime. GetInstance may create the manager, so code that can run at exit
// goes through Peek and tests for null, as the destructor of CSmoothShow does.
class CGameManager : public IGameManager {
public:
  // The one manager, created on first use.
  static THolder<CGameManager> GetInstance();
  // The live manager without creating one (null before the first use and after its destruction).
  static CGameManager* Peek();

  CGameManager();
  ~CGameManager() override;

  void RegisterScreen(const std::string& type, ScreenFactory factory) override;
  void CreateScreen(const std::string& type, const std::string& layout, THolder<IScene> scene,
                    const std::string& argument) override;
  // Nothing is returned, so a caller that needs the new screen asks GetTopScreen afterwards and
  // checks what it got, as the key confirmation in CScreenAbstract does.
  void CreateAndActivateScreen(const std::string& type, const std::string& layout, THolder<IScene> scene,
                               const std::string& argument) override;
  void DestroyAllScreens() override;
  // May be called from inside the finish event of the very screen it names: OnKeyConfirmFinished
  // does so with the confirmation.
  void DestroyScreen(const std::string& type) override;
  void SetEffect(THolder<IGfxEffect> effect) override;
  void ResetEffect() override;
  CharEvent& GetCharEvent() override { return charEvent; }
  void FireChar(wchar_t c) override;
  // A running CSmoothShow listens here and sets its remaining time to zero, which ends the fade.
  VoidEvent& GetRestoreEvent() override { return restoreEvent; }
  void FireRestore() override;
  ScreenEvent& GetScreenCreatedEvent() override { return screenCreatedEvent; }
  ScreenEvent& GetScreenClosedEvent() override { return screenClosedEvent; }
  SaveSettingsEvent& GetSaveSettingsEvent() override { return saveSettingsEvent; }
  LoadSettingsEvent& GetLoadSettingsEvent() override { return loadSettingsEvent; }
  VoidEvent& GetSettingsChangedEvent() override { return settingsChangedEvent; }
  bool Update(float* dt) override;
  THolder<IScreen> FindScreen(const std::string& type) override;
  THolder<IScreen> GetTopScreen() override;
  void SaveSettings() override;
  void LoadSettings() override;
  void DefaultSettings() override;
  void Shutdown() override;
  void Reserved() override {}
  void RequestQuit() override { quitRequested = true; }
  bool IsQuitRequested() override { return quitRequested; }
  void OnScreenCreated(THolder<IScreen> screen) override;
  void OnScreenClosed(THolder<IScreen> screen) override;
  void OnSaveSettings(THolder<IDataOutputStream> stream) override;
  void OnLoadSettings(THolder<IDataInputStream> stream) override;
  void OnSettingsChanged() override;
  VoidEvent& GetSpareEvent() override { return spareEvent; }
  void FireSpareEvent() override;
  bool UpdateScreens(float* dt) override;

  CScreenRenderer& GetRenderer() { return renderer; }
  // For a load listener whose block does not read: the file is kept aside and the defaults are used.
  void RejectLoadedSettings() { settingsRejected = true; }

private:
  using Stack = std::list<THolder<IScreen>>;
  Stack::iterator FindOnStack(const std::string& type);
  bool IsOnStack(const IScreen* screen) const;
  void KeepBadSettingsFile(const std::string& path);

  ScreenEvent screenCreatedEvent;
  ScreenEvent screenClosedEvent;
  SaveSettingsEvent saveSettingsEvent;
  LoadSettingsEvent loadSettingsEvent;
  VoidEvent settingsChangedEvent;
  CharEvent charEvent;
  VoidEvent restoreEvent;
  VoidEvent spareEvent;
  std::unordered_map<std::string, ScreenFactory> factories;
  Stack stack;
  // Members are destroyed in reverse order, so the renderer lets go of its effect while the events
  // declared above, which an effect may unsubscribe from, still exist.
  CScreenRenderer renderer;
  bool quitRequested = false;
  bool settingsRejected = false;
  THolder<CMusic> music;
  THolder<CGameSound> sound;
};

} // namespace KW::HGENS

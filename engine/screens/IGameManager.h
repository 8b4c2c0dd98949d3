// The screen manager's interface: screen factories and stack, transition effect, settings and app-wide events.
#pragma once

#include "core/io/IDataInputStream.h"
#include "core/io/IDataOutputStream.h"
#include "core/object/CRefCount.h"
#include "core/object/TEventList.h"
#include "core/object/THolder.h"
#include "engine/screens/IScreen.h"

#include <string>

namespace KW {


namespace HGENS {
// Sets the contract between the application and its screens: factories are registered under a type
// name, and later calls create, find or destroy screens by that name. CApplication registers the
// stock screens during its start-up, then calls Update once per frame and passes the result on as
// its own. Each event comes as a list for subscribers plus a method that raises it, so the code
// that raises an event need not know who listens.
class IGfxEffect;
}

using ScreenFactory = THolder<IScreen> (*)();
using VoidDelegate = IDelegate0<void>;
using VoidEvent = TEventList<VoidDelegate>;
using CharDelegate = IDelegate1<void, wchar_t>;
using CharEvent = TEventList<CharDelegate>;
using SaveSettingsDelegate = IDelegate1<void, THolder<IDataOutputStream>>;
using SaveSettingsEvent = TEventList<SaveSettingsDelegate>;
using LoadSettingsDelegate = IDelegate1<void, THolder<IDataInputStream>>;
using LoadSettingsEvent = TEventList<LoadSettingsDelegate>;

class IGameManager : public CRefCount {
public:
  // The factory is a plain function pointer, so a lambda with captures does not fit; what a screen
  // needs per instance has to come through the arguments of CreateScreen.
  virtual void RegisterScreen(const std::string& type, ScreenFactory factory) = 0;
  // Layout, scene and argument have the same types and order as in IScreen::Init.
  virtual void CreateScreen(const std::string& type, const std::string& layout, THolder<IScene> scene,
                            const std::string& argument) = 0;
  virtual void CreateAndActivateScreen(const std::string& type, const std::string& layout, THolder<IScene> scene,
                                       const std::string& argument) = 0;
  virtual void DestroyAllScreens() = 0;
  virtual void DestroyScreen(const std::string& type) = 0;
  virtual void SetEffect(THolder<HGENS::IGfxEffect> effect) = 0;
  virtual void ResetEffect() = 0;
  virtual CharEvent& GetCharEvent() = 0;
  virtual void FireChar(wchar_t c) = 0;
  virtual VoidEvent& GetRestoreEvent() = 0;
  virtual void FireRestore() = 0;
  virtual ScreenEvent& GetScreenCreatedEvent() = 0;
  virtual ScreenEvent& GetScreenClosedEvent() = 0;
  virtual SaveSettingsEvent& GetSaveSettingsEvent() = 0;
  virtual LoadSettingsEvent& GetLoadSettingsEvent() = 0;
  virtual VoidEvent& GetSettingsChangedEvent() = 0;
  // One frame: audio, the top screen, one picture. False when no screen is left.
  virtual bool Update(float* dt) = 0;
  virtual THolder<IScreen> FindScreen(const std::string& type) = 0;
  virtual THolder<IScreen> GetTopScreen() = 0;
  // CApplication calls this after Shutdown, so an implementation must still be able to save once
  // its screens are gone.
  virtual void SaveSettings() = 0;
  virtual void LoadSettings() = 0;
  virtual void DefaultSettings() = 0;
  virtual void Shutdown() = 0;
  virtual void Reserved() = 0;
  virtual void RequestQuit() = 0;
  virtual bool IsQuitRequested() = 0;
  virtual void OnScreenCreated(THolder<IScreen> screen) = 0;
  virtual void OnScreenClosed(THolder<IScreen> screen) = 0;
  virtual void OnSaveSettings(THolder<IDataOutputStream> stream) = 0;
  virtual void OnLoadSettings(THolder<IDataInputStream> stream) = 0;
  virtual void OnSettingsChanged() = 0;
  virtual VoidEvent& GetSpareEvent() = 0;
  virtual void FireSpareEvent() = 0;
  virtual bool UpdateScreens(float* dt) = 0;
};

} // namespace KW

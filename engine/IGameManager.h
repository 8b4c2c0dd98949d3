// The screen manager's interface: screen factories, the frame's update, settings and app-wide events.
#pragma once

#include "core/CRefCount.h"
#include "core/TEventList.h"
#include "core/THolder.h"

#include <string>

namespace KW {

class IScreen;

using ScreenFactory = THolder<IScreen> (*)();
using VoidDelegate = IDelegate0<void>;
using VoidEvent = TEventList<VoidDelegate>;
using CharDelegate = IDelegate1<void, wchar_t>;
using CharEvent = TEventList<CharDelegate>;

class IGameManager : public CRefCount {
public:
  virtual void RegisterScreen(const std::string& type, ScreenFactory factory) = 0;
  virtual CharEvent& GetCharEvent() = 0;
  virtual void FireChar(wchar_t c) = 0;
  virtual VoidEvent& GetRestoreEvent() = 0;
  virtual void FireRestore() = 0;
  // One frame: audio, the top screen, one picture. False when no screen is left.
  virtual bool Update(float* dt) = 0;
  virtual void SaveSettings() = 0;
  virtual void Shutdown() = 0;
};

} // namespace KW

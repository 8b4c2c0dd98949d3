// The framework's application: loads the resources, takes the screen manager, and runs it once per frame.
#pragma once

#include "core/object/THolder.h"
#include "engine/screens/IGameManager.h"
#include "platform/HGE.h"

namespace KW::HGENS {

class CApplication {
public:
  // The engine is not owned; the entry point keeps it for the whole run.
  explicit CApplication(HGE* hge);
  virtual ~CApplication();
  CApplication(const CApplication&) = delete;
  CApplication& operator=(const CApplication&) = delete;

  // Seeds rand from the clock, loads the resources, takes the screen manager, registers the stock screens and
  // routes typed characters to the manager. False when the resources cannot be loaded.
  virtual bool Init();
  // Shuts the screen manager down and saves the settings, then unloads the resources.
  virtual void Shutdown();
  // One frame of ms milliseconds, at most 50; false when no screen is left.
  virtual bool Frame(float ms);

protected:
  THolder<IGameManager> manager;
  HGE* hge;
};

// The factory the entry point uses until the game brings its own application.
CApplication* CreateFrameworkApplication(HGE* hge);

} // namespace KW::HGENS

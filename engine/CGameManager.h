// The screen manager, as far as the shell drives it: factories by name, an empty screen stack, app-wide events.
#pragma once

#include "core/THolder.h"
#include "engine/CGameSound.h"
#include "engine/CMusic.h"
#include "engine/IGameManager.h"

#include <string>
#include <unordered_map>

namespace KW::HGENS {

class CGameManager : public IGameManager {
public:
  // The one manager, created on first use.
  static THolder<CGameManager> GetInstance();
  // The live manager without creating one (null before the first use and after its destruction).
  static CGameManager* Peek();

  CGameManager();
  ~CGameManager() override;

  void RegisterScreen(const std::string& type, ScreenFactory factory) override;
  CharEvent& GetCharEvent() override { return charEvent; }
  void FireChar(wchar_t c) override;
  VoidEvent& GetRestoreEvent() override { return restoreEvent; }
  void FireRestore() override;
  bool Update(float* dt) override;
  void SaveSettings() override {}
  void Shutdown() override;

private:
  CharEvent charEvent;
  VoidEvent restoreEvent;
  std::unordered_map<std::string, ScreenFactory> factories;
  THolder<CMusic> music;
  THolder<CGameSound> sound;
};

} // namespace KW::HGENS

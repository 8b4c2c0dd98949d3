// The cheat code's listener: the characters typed anywhere toggle cheat mode when they spell the code, and its
// indicator follows the active screen while the mode is on.
#pragma once

#include "game/app/flow/ICheatListener.h"

#include <string>

class CCheatClass : public ICheatListener {
public:
  // The one listener of the process, on the code the game ships with.
  static CCheatClass& Instance();

  explicit CCheatClass(std::wstring code = L"Quillbox");
  ~CCheatClass() override;
  CCheatClass(const CCheatClass&) = delete;
  CCheatClass& operator=(const CCheatClass&) = delete;

  void OnChar(wchar_t c) override;
  void OnScreenCreated(KW::THolder<KW::IScreen> screen) override;
  void SetIndicator(KW::CAnimationHandle indicator) override;
  void ShowIndicator(KW::THolder<KW::IScreen> screen);
  void HideIndicator(KW::THolder<KW::IScreen> screen);

  // The mode lives where the board reads it; the main menu asks here.
  static bool IsCheatMode();
  const KW::CAnimationHandle& GetIndicator() const { return indicator; }

private:
  std::wstring code;
  KW::CAnimationHandle indicator;
  std::size_t matched = 0;
};

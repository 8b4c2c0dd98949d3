// Cheat mode: matching the typed characters against the code, and moving the indicator between screens.
#include "game/app/flow/CCheatClass.h"

#include "core/drawables/IScene.h"
#include "engine/screens/CGameManager.h"
#include "game/field/common/CFieldContext.h"

using KW::THolder;

CCheatClass& CCheatClass::Instance() {
  static CCheatClass listener;
  return listener;
}

CCheatClass::CCheatClass(std::wstring cheatCode) : code(std::move(cheatCode)) {}

CCheatClass::~CCheatClass() = default;

bool CCheatClass::IsCheatMode() { return CFieldContext::Instance().cheatMode; }

void CCheatClass::OnChar(wchar_t c) {
  if (matched >= code.size()) return; // an empty code is never typed
  // A wrong character starts the match again without counting as its first character.
  if (c != code[matched]) {
    matched = 0;
    return;
  }
  if (++matched < code.size()) return;
  matched = 0;
  bool& mode = CFieldContext::Instance().cheatMode;
  mode = !mode;
  KW::HGENS::CGameManager* manager = KW::HGENS::CGameManager::Peek();
  THolder<KW::IScreen> top = manager ? manager->GetTopScreen() : THolder<KW::IScreen>();
  if (mode)
    ShowIndicator(top);
  else
    HideIndicator(top);
}

void CCheatClass::OnScreenCreated(THolder<KW::IScreen> screen) {
  if (screen) screen->GetActivateEvent() += KW::CreateDelegate(this, &CCheatClass::ShowIndicator);
}

void CCheatClass::ShowIndicator(THolder<KW::IScreen> screen) {
  if (!indicator || !IsCheatMode() || !screen) return;
  const THolder<KW::IScene> scene = screen->GetScene();
  // A child in its parent's scene leaves the indicator where it is.
  if (indicator->GetScene().Get() == scene.Get()) return;
  indicator->SetDrawablesScene(scene);
  indicator->SetScene(scene);
  indicator->Play("all", 0, false);
  // It leaves with the screen, before the screen's scene is cleared.
  screen->GetCloseEvent() += KW::CreateDelegate(this, &CCheatClass::HideIndicator);
}

void CCheatClass::HideIndicator(THolder<KW::IScreen>) {
  if (!indicator) return;
  indicator->SetDrawablesScene(THolder<KW::IScene>());
  indicator->SetScene(THolder<KW::IScene>());
}

void CCheatClass::SetIndicator(KW::CAnimationHandle picture) {
  indicator = picture;
  // The centre of the 800x600 screen.
  if (indicator) indicator->SetPosition(400.f, 300.f);
}

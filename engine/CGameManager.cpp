// The screen manager: no screen type can be built yet, so the stack stays empty and the first frame ends the game.
#include "engine/CGameManager.h"

#include "engine/ScreenTransform.h"

namespace KW::HGENS {

namespace {
THolder<CGameManager> instance;
CGameManager* live = nullptr;
} // namespace

SScreenTransform& GetScreenTransform() {
  static SScreenTransform transform;
  return transform;
}

THolder<CGameManager> CGameManager::GetInstance() {
  if (!instance) instance = THolder<CGameManager>(new CGameManager);
  return instance;
}

CGameManager* CGameManager::Peek() { return live; }

CGameManager::CGameManager() : music(CMusic::GetInstance()), sound(CGameSound::GetInstance()) { live = this; }

CGameManager::~CGameManager() {
  if (live == this) live = nullptr;
}

void CGameManager::RegisterScreen(const std::string& type, ScreenFactory factory) { factories[type] = factory; }

void CGameManager::FireChar(wchar_t c) { CallDelegates(charEvent, c); }

void CGameManager::FireRestore() { CallDelegates(restoreEvent); }

bool CGameManager::Update(float* dt) {
  if (music) music->Update(*dt);
  if (sound) sound->Update(*dt);
  return false; // the stack is empty
}

void CGameManager::Shutdown() {
  music.Reset();
  sound.Reset();
  CMusic::ReleaseInstance();
  CGameSound::ReleaseInstance();
  instance.Reset();
}

} // namespace KW::HGENS

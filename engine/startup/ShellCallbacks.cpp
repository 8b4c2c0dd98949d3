// The engine's callbacks and the key map.
#include "engine/startup/ShellCallbacks.h"

#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "engine/screens/ScreenTransform.h"
#include "engine/sound/CGameSound.h"
#include "engine/startup/Services.h"
#include "platform/hgeHandle.h"

#include <array>
#include <bitset>
#include <cmath>
#include <memory>

namespace KW::HGENS {

namespace {

constexpr int kEngineKeys = 256;

std::unique_ptr<CApplication> application;
std::array<int, kEngineKeys> keyMap{};
std::bitset<kEngineKeys> keyHeld; // engine keys seen going down and not yet up
bool altEnterHeld = false;

// Truncation toward zero, for any float the cursor position can hold.
int Truncate(float v) {
  if (!std::isfinite(v)) return 0;
  if (v > 1e9f) return 1000000000;
  if (v < -1e9f) return -1000000000;
  return static_cast<int>(v);
}

void UpdateMouse(HGE* hge) {
  float x = 0.f, y = 0.f;
  if (!hge->Input_GetMousePos(&x, &y)) return; // the previous position stays
  const SScreenTransform& transform = GetScreenTransform();
  if (transform.hscale != 0.f) x /= transform.hscale;
  if (transform.vscale != 0.f) y /= transform.vscale;
  CMouse* mouse = CMouse::GetInstance();
  mouse->fx = x;
  mouse->fy = y;
  mouse->x = Truncate(x);
  mouse->y = Truncate(y);
}

// Full screen toggles when Alt+Enter goes down, not again while both stay held.
void UpdateAltEnter(HGE* hge) {
  const bool held = hge->Input_GetKeyState(HGEK_ALT) && hge->Input_GetKeyState(HGEK_ENTER);
  if (held && !altEnterHeld) hge->System_SetState(HGE_WINDOWED, !hge->System_GetState(HGE_WINDOWED));
  altEnterHeld = held;
}

// A flag rises once per press, however many repeats follow; the key-down event hears every repeat.
void FeedKey(const hgeInputEvent& event) {
  const bool down = event.type == INPUT_KEYDOWN || event.type == INPUT_MBUTTONDOWN;
  const bool up = event.type == INPUT_KEYUP || event.type == INPUT_MBUTTONUP;
  if ((!down && !up) || event.key < 0 || event.key >= kEngineKeys) return;
  CKeyset* keyset = CKeyset::GetInstance();
  const int key = keyMap[event.key];
  if (down) {
    if (!keyHeld[event.key]) {
      keyHeld[event.key] = true;
      keyset->flags[key] = 1;
    }
    CallDelegates(keyset->GetKeyDownEvent(), key);
  } else {
    if (keyHeld[event.key]) {
      keyHeld[event.key] = false;
      keyset->flags[key] = 0;
    }
    CallDelegates(keyset->GetKeyUpEvent(), key);
  }
}

} // namespace

bool FrameFunc() {
  hgeHandle hge;
  if (!hge) return true;
  UpdateMouse(hge.get());
  UpdateAltEnter(hge.get());
  hgeInputEvent event;
  while (hge->Input_GetEvent(&event)) FeedKey(event);
  const float ms = hge->Timer_GetDelta() * 1000.f;
  return !(application && application->Frame(ms));
}

bool FocusLostFunc() {
  GetMusic()->Pause("");
  CGameSound::GetInstance()->PauseAll();
  return false;
}

bool FocusGainFunc() {
  // Textures are clamped at their edges by our renderer itself, so there is no device state to restore.
  GetMusic()->Resume("");
  CGameSound::GetInstance()->ResumeAll();
  GetGameManager()->FireRestore();
  return false;
}

void CharFunc(wchar_t c) { GetGameManager()->FireChar(c); }

void BuildKeyMap() {
  keyHeld.reset();
  altEnterHeld = false;
  keyMap.fill(GAMEKEY_OTHER);
  keyMap[HGEK_UP] = GAMEKEY_UP;
  keyMap[HGEK_DOWN] = GAMEKEY_DOWN;
  keyMap[HGEK_LEFT] = GAMEKEY_LEFT;
  keyMap[HGEK_RIGHT] = GAMEKEY_RIGHT;
  for (int digit = 0; digit < 10; ++digit) keyMap[HGEK_0 + digit] = GAMEKEY_DIGIT0 + digit;
  keyMap[HGEK_ESCAPE] = GAMEKEY_ESCAPE;
  keyMap[HGEK_LBUTTON] = GAMEKEY_SELECT;
  keyMap[HGEK_SPACE] = GAMEKEY_SELECT;
  keyMap[HGEK_ENTER] = GAMEKEY_ENTER;
  keyMap[HGEK_RBUTTON] = GAMEKEY_CANCEL;
}

int MapKey(int engineKey) { return engineKey >= 0 && engineKey < kEngineKeys ? keyMap[engineKey] : GAMEKEY_OTHER; }

void SetApplication(CApplication* app) { application.reset(app); }
CApplication* GetApplication() { return application.get(); }

} // namespace KW::HGENS

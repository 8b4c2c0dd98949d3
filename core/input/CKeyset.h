// The keyboard and button state of the current frame: one read-and-clear flag per game key, and key events.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/TEventList.h"
#include "core/object/THolder.h"

#include <array>
#include <cstdint>

namespace KW {

// Game key codes: the entry point's key map turns engine key codes into these; every other key is 0.
enum : int {
  GAMEKEY_OTHER = 0,
  GAMEKEY_UP = 1,
  GAMEKEY_DOWN = 2,
  GAMEKEY_LEFT = 3,
  GAMEKEY_RIGHT = 4,
  GAMEKEY_DIGIT0 = 5, // digits 0-9 are 5-14
  GAMEKEY_ESCAPE = 17,
  GAMEKEY_SELECT = 18, // left mouse button and Space
  GAMEKEY_ENTER = 24,
  GAMEKEY_CANCEL = 47, // right mouse button
  GAMEKEY_COUNT = 255,
};

class CKeyset : public CRefCount {
public:
  using KeyEvent = TEventList<IDelegate1<void, int>>;

  // The process-wide key set, created on first use and kept until exit.
  static CKeyset* GetInstance();

  // 1 from the frame a key went down until a reader clears it or the key goes up. Indexed by game key code.
  std::array<std::uint8_t, GAMEKEY_COUNT> flags{};

  // Reads and clears one flag: true once per press. Codes outside the table read as not pressed.
  bool TakeFlag(int key);
  // Fired with the game key code for every engine key-down event (auto-repeats too) and every key-up event.
  KeyEvent& GetKeyDownEvent() { return keyDown; }
  KeyEvent& GetKeyUpEvent() { return keyUp; }

private:
  KeyEvent keyDown;
  KeyEvent keyUp;
};

THolder<CKeyset> GetKeyset();

} // namespace KW

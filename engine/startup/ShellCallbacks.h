// The functions the engine calls back: the frame, the focus changes and typed characters; and the key map.
#pragma once

#include "engine/startup/CApplication.h"

namespace KW::HGENS {

// One frame: the mouse, Alt+Enter, the input events into the key set, then the application's Frame.
// True ends the engine's loop (no screen is left).
bool FrameFunc();
// Pauses all music and game sounds. Returns false.
bool FocusLostFunc();
// Resumes all music and game sounds and fires the screen manager's restore event; the first call creates the
// music player, the game-sound player and the screen manager, in that order. Returns false.
bool FocusGainFunc();
// One typed UTF-16 unit, handed to the screen manager's character event.
void CharFunc(wchar_t c);

// Clears the held-key bits and fills the map from engine key codes to game key codes.
void BuildKeyMap();
// The game key code of an engine key code (0 for keys the game does not use, and before BuildKeyMap).
int MapKey(int engineKey);

// The application the frame function runs. The shell owns it until the next one replaces it, or until exit.
void SetApplication(CApplication* application);
CApplication* GetApplication();

} // namespace KW::HGENS

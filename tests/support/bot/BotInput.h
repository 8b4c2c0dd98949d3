// What the level bot does with its hands: the mouse, its buttons and keys, each seen by the game at the next
// frame, and the frame itself. The headless game on the recording engine and the SDL test fixture give it.
#pragma once

class BotInput {
public:
  virtual ~BotInput() = default;
  // The cursor, in the game's logical pixels.
  virtual void MoveMouse(int x, int y) = 0;
  // An engine key code (HGEK_LBUTTON and HGEK_RBUTTON for the mouse buttons) going down or up.
  virtual void Key(int key, bool down) = 0;
  // One frame of the game.
  virtual void Frame() = 0;
};

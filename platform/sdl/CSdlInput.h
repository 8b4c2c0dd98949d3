// Keyboard and mouse: SDL events turned into the engine's queue of events with Windows virtual-key codes,
// held-key states, the key pressed in this frame and typed characters.
#pragma once

#include "platform/HGE.h"

#include <SDL.h>

#include <array>
#include <deque>

class CSdlInput {
public:
  void SetCharFunc(hgeCharCallback func) { charFunc = func; }

  // Takes one keyboard, mouse or text event; others are ignored.
  void HandleEvent(const SDL_Event& event);
  // Called after each frame: the queue and the key of the frame are dropped.
  void EndFrame();
  // Focus lost: every held key and button is let go, with an up event for each.
  void ReleaseAll();

  bool GetEvent(hgeInputEvent* event);
  bool GetKeyState(int key) const { return key > 0 && key < 256 && held[static_cast<size_t>(key)]; }
  int GetKey() const { return frameKey; }
  void GetMousePos(float* x, float* y) const {
    *x = mouseX;
    *y = mouseY;
  }
  void SetMousePos(float x, float y) {
    mouseX = x;
    mouseY = y;
  }

  // The Windows virtual-key code of a key, 0 for a key without one.
  static int VirtualKey(const SDL_Keysym& key);
  // The Windows code of a mouse button (1 left, 2 right, 4 middle), 0 for others.
  static int ButtonKey(Uint8 button);

private:
  void Push(int type, int key, int flags, int wheel = 0);
  void Type(wchar_t unit) const;
  void TypeText(const char* utf8) const;
  static int Flags(Uint16 mod);

  hgeCharCallback charFunc = nullptr;
  std::deque<hgeInputEvent> queue;
  std::array<bool, 256> held{};
  int frameKey = 0;
  float mouseX = 0.f, mouseY = 0.f;
};

// The level bot's hands on the SDL engine: its mouse and keys become SDL events, and each of its frames is one
// turn of the engine's loop with the scripted runs' frame function.
#pragma once

#include "platform/HGE.h"
#include "tests/integration/ScriptedFrames.h"
#include "tests/integration/SdlEvents.h"
#include "tests/support/bot/BotInput.h"

class SdlBotInput : public BotInput {
public:
  // The engine's frame function must be ScriptedFrame.
  explicit SdlBotInput(HGE& engine) : engine(engine) {}

  void MoveMouse(int x, int y) override {
    mouseX = x;
    mouseY = y;
    PushMouse(SDL_MOUSEMOTION, x, y);
  }
  void Key(int key, bool down) override {
    if (key == HGEK_LBUTTON || key == HGEK_RBUTTON) {
      PushMouse(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, mouseX, mouseY,
                key == HGEK_LBUTTON ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
    } else if (key == HGEK_ENTER) {
      PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN);
    } else if (key == HGEK_ESCAPE) {
      PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    }
  }
  void Frame() override {
    steps = {[] {}};
    nextStep = 0;
    engine.System_Start();
  }

private:
  HGE& engine;
  int mouseX = 0, mouseY = 0;
};

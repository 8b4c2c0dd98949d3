// Screens of the built pack driven by scripted frames, with the owner's part done for them: screens that end
// are noted as "name:result" and taken off the stack after the frame; waits, clicks and keys are steps.
#pragma once

#include "tests/integration/ScriptedFrames.h"

#include <string>
#include <vector>

namespace scripted {

class ScriptedScreens : public ScriptedRunTest {
protected:
  void SetUp() override {
    StartRun("screens.log");
    manager->GetScreenClosedEvent() += KW::CreateDelegate(this, &ScriptedScreens::OnScreenClosed);
  }

  // A screen whose result opened another screen on top of it stays below that one.
  virtual bool StaysOnStack(const std::string&) const { return false; }

  void OnScreenClosed(KW::THolder<KW::IScreen> screen) {
    results.push_back(screen->GetName() + ":" + screen->GetResult());
    if (!StaysOnStack(screen->GetResult())) pendingDestroy.push_back(screen->GetName());
  }
  void DestroyEnded() {
    for (const auto& name : pendingDestroy) manager->DestroyScreen(name);
    pendingDestroy.clear();
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Do([this] { DestroyEnded(); });
  }
  void Click(int x, int y) {
    Press(x, y);
    Do([] { PushMouse(SDL_MOUSEMOTION, 790, 590); });
  }
  void Key(SDL_Keycode sym, SDL_Scancode code) {
    Do([=] { PushKey(SDL_KEYDOWN, sym, code); });
    Do([=] { PushKey(SDL_KEYUP, sym, code); });
  }
  // Runs the steps scheduled so far, until they are done or no screen is left.
  void Run() {
    Wait(2);
    engine->System_Start();
    steps.clear();
    nextStep = 0;
    DestroyEnded();
  }

  std::vector<std::string> pendingDestroy;
};

} // namespace scripted

// What the application needs of the cheat-code listener: typed characters, new screens and its indicator.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/object/THolder.h"
#include "engine/screens/IScreen.h"

class ICheatListener {
public:
  virtual void OnChar(wchar_t c) = 0;
  virtual void OnScreenCreated(KW::THolder<KW::IScreen> screen) = 0;
  // An empty handle drops the indicator.
  virtual void SetIndicator(KW::CAnimationHandle indicator) = 0;

protected:
  virtual ~ICheatListener() = default;
};

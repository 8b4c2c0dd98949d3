// What an animation needs of its sound children; the engine layer's sound object implements it.
#pragma once

#include "core/object/IBase.h"

namespace KW {

class ISound : public virtual IBase {
public:
  virtual void Play() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
};

} // namespace KW

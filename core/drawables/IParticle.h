// What the scene and animations need of a particle child; the engine layer's particle object implements it.
#pragma once

#include "core/object/IBase.h"

namespace KW::HGENS {

class IParticle : public virtual IBase {
public:
  // True when the object has no owner animation.
  virtual bool IsDetached() = 0;
  virtual bool HasLiveParticles() = 0;
  virtual void SetMoveParticles(bool move) = 0;
};

} // namespace KW::HGENS

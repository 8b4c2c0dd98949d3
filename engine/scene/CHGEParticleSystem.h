// A reference-counted engine particle system, built from a ".psi" file name, a sprite and 50 steps per second.
#pragma once

#include "core/object/CRefCount.h"
#include "platform/hgeParticleSystem.h"

namespace KW::HGENS {

class CHGEParticleSystem : public CRefCount, public hgeParticleSystem {
public:
  static constexpr float StepsPerSecond = 50.f;
  CHGEParticleSystem(const char* filename, hgeSprite* sprite) : hgeParticleSystem(filename, sprite, StepsPerSecond) {}
};

} // namespace KW::HGENS

// The description of a particle-system child.
#pragma once

#include "core/animation/IObjectData.h"
#include "core/drawables/CParamModifierData.h"

namespace KW {

// Describes a particle child through blend, offset, layer and opacity keys, with no hotspot, scale
// or rotation keys. Particle commands and sprite resource ids have key lists of their own.
class IParticleObjectData : public IObjectData {
public:
  virtual TKeyListHolder<TBlendKey> GetBlendKeys() = 0;
  virtual TKeyListHolder<TOffsetKey> GetOffsetKeys() = 0;
  virtual TKeyListHolder<TLayerKey> GetLayerKeys() = 0;
  virtual TKeyListHolder<TOpaqueKey> GetOpaqueKeys() = 0;
  virtual TKeyListHolder<TParticleCommandKey> GetParticleCommandKeys() = 0;
  virtual TKeyListHolder<TIDResourceKey> GetSpriteIDKeys() = 0;
  virtual TKeyListHolder<CParamModifierData> GetParamModifierData() = 0;
};

} // namespace KW

// The description of a particle-system child: which ".psi" file, its sprite, commands, place and look.
#pragma once

#include "core/drawables/IParticleObjectData.h"
#include "engine/resources/CObjectData.h"

namespace KW::HGENS {

// Keeps the timeline of one particle child as separate key lists, each with its own sequence of
// durations. The description reader creates the object, fills the lists through the getters, and
// CreateObject later makes the runtime child from it. The getters return a holder by value, yet
// the reader appends through that holder, so it refers to the object's own list and not to a copy.
class CParticleObjectData : public TObjectData<IParticleObjectData> {
public:
  CParticleObjectData() : TObjectData(std::string()) {} // particle systems carry no element name

  TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CreateObject() override;
  TKeyListHolder<TBlendKey> GetBlendKeys() override { return blendKeys; }
  TKeyListHolder<TOffsetKey> GetOffsetKeys() override { return offsetKeys; }
  TKeyListHolder<TLayerKey> GetLayerKeys() override { return layerKeys; }
  TKeyListHolder<TOpaqueKey> GetOpaqueKeys() override { return opaqueKeys; }
  TKeyListHolder<TParticleCommandKey> GetParticleCommandKeys() override { return commandKeys; }
  TKeyListHolder<TIDResourceKey> GetSpriteIDKeys() override { return spriteIdKeys; }
  TKeyListHolder<CParamModifierData> GetParamModifierData() override { return paramModifiers; }

private:
  // CreateKeyList runs for each list at construction, so a getter can be used at once, even when
  // the description adds no key of that kind.
  TKeyListHolder<TBlendKey> blendKeys = CreateKeyList<TBlendKey>();
  TKeyListHolder<TOffsetKey> offsetKeys = CreateKeyList<TOffsetKey>();
  TKeyListHolder<TLayerKey> layerKeys = CreateKeyList<TLayerKey>();
  TKeyListHolder<TOpaqueKey> opaqueKeys = CreateKeyList<TOpaqueKey>();
  TKeyListHolder<TParticleCommandKey> commandKeys = CreateKeyList<TParticleCommandKey>();
  TKeyListHolder<TIDResourceKey> spriteIdKeys = CreateKeyList<TIDResourceKey>();
  TKeyListHolder<CParamModifierData> paramModifiers = CreateKeyList<CParamModifierData>();
};

} // namespace KW::HGENS

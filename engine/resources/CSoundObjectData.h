// The description of a sound child: which sound, and when it plays, loops, pauses or stops.
#pragma once

#include "core/drawables/ISoundObjectData.h"
#include "engine/resources/CObjectData.h"

namespace KW::HGENS {

class CSoundObjectData : public TObjectData<ISoundObjectData> {
public:
  using TObjectData::TObjectData;

  TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CreateObject() override;
  TKeyListHolder<TActionSoundKey> GetActionSoundKeys() override { return actionKeys; }
  TKeyListHolder<TParamSoundKey> GetParamSoundKeys() override { return paramKeys; }

private:
  TKeyListHolder<TActionSoundKey> actionKeys = CreateKeyList<TActionSoundKey>();
  TKeyListHolder<TParamSoundKey> paramKeys = CreateKeyList<TParamSoundKey>();
};

} // namespace KW::HGENS

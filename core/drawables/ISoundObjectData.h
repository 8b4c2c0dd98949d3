// The description of a sound child.
#pragma once

#include "core/animation/IObjectData.h"

namespace KW {

class ISoundObjectData : public IObjectData {
public:
  virtual TKeyListHolder<TActionSoundKey> GetActionSoundKeys() = 0;
  virtual TKeyListHolder<TParamSoundKey> GetParamSoundKeys() = 0;
};

} // namespace KW

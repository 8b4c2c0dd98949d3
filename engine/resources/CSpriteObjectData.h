// The description of a sprite child: a drawable description whose child is a sprite object.
#pragma once

#include "engine/resources/CDrawableObjectData.h"

namespace KW::HGENS {

class CSpriteObjectData : public CDrawableObjectData {
public:
  using CDrawableObjectData::CDrawableObjectData;
  TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CreateObject() override;
};

} // namespace KW::HGENS

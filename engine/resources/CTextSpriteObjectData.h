// The description of a text child: a drawable description whose child is a text sprite object.
#pragma once

#include "engine/resources/CDrawableObjectData.h"

namespace KW::HGENS {

class CTextSpriteObjectData : public CDrawableObjectData {
public:
  using CDrawableObjectData::CDrawableObjectData;
  TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CreateObject() override;
};

} // namespace KW::HGENS

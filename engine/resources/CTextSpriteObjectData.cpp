// The runtime child of a text sprite object description.
#include "engine/resources/CTextSpriteObjectData.h"

#include "engine/scene/CTextSpriteObject.h"

namespace KW::HGENS {

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CTextSpriteObjectData::CreateObject() { return MakeChild<CTextSpriteObject>(); }

} // namespace KW::HGENS

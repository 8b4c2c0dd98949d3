// The runtime child of a sprite object description.
#include "engine/resources/CSpriteObjectData.h"

#include "engine/scene/CSpriteObject.h"

namespace KW::HGENS {

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CSpriteObjectData::CreateObject() { return MakeChild<CSpriteObject>(); }

} // namespace KW::HGENS

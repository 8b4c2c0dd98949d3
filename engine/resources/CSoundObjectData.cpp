// The runtime child of a sound object description.
#include "engine/resources/CSoundObjectData.h"

#include "engine/scene/CSoundObject.h"

namespace KW::HGENS {

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CSoundObjectData::CreateObject() { return MakeChild<CSoundObject>(); }

} // namespace KW::HGENS

// The runtime child of a clipping description.
#include "engine/resources/CClippingObjectData.h"

#include "engine/scene/CClipping.h"

namespace KW::HGENS {

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CClippingObjectData::CreateObject() { return MakeChild<CClipping>(); }

} // namespace KW::HGENS

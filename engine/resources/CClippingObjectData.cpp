// The runtime child of a clipping description.
#include "engine/CClippingObjectData.h"

#include "engine/CClipping.h"

namespace KW::HGENS {

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CClippingObjectData::CreateObject() { return MakeChild<CClipping>(); }

} // namespace KW::HGENS

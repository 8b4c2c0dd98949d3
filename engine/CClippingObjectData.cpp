// The runtime child of a clipping description.
#include "engine/CClippingObjectData.h"

namespace KW::HGENS {

// The runtime clipping class joins the engine layer with the scene; until then this description makes no child.
TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CClippingObjectData::CreateObject() { return {}; }

} // namespace KW::HGENS

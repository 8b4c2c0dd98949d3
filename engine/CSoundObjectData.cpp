// The runtime child of a sound object description.
#include "engine/CSoundObjectData.h"

namespace KW::HGENS {

// The runtime sound object class joins the engine layer with the scene; until then this description makes no child.
TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CSoundObjectData::CreateObject() { return {}; }

} // namespace KW::HGENS

// The runtime child of a sprite object description.
#include "engine/CSpriteObjectData.h"

namespace KW::HGENS {

// The runtime sprite object class joins the engine layer with the scene; until then this description makes no child.
TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CSpriteObjectData::CreateObject() { return {}; }

} // namespace KW::HGENS

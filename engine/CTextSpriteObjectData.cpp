// The runtime child of a text sprite object description.
#include "engine/CTextSpriteObjectData.h"

namespace KW::HGENS {

// The runtime text sprite object class joins the engine layer with the scene; until then this description makes no child.
TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CTextSpriteObjectData::CreateObject() { return {}; }

} // namespace KW::HGENS

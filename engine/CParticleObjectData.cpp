// The runtime child of a particle object description.
#include "engine/CParticleObjectData.h"

namespace KW::HGENS {

// The runtime particle object class joins the engine layer with the scene; until then this description makes no child.
TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CParticleObjectData::CreateObject() { return {}; }

} // namespace KW::HGENS

// The runtime child of a particle object description.
#include "engine/resources/CParticleObjectData.h"

#include "engine/scene/CParticle.h"

namespace KW::HGENS {

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CParticleObjectData::CreateObject() { return MakeChild<CParticle>(); }

} // namespace KW::HGENS

// The runtime child of a particle object description.
#include "engine/CParticleObjectData.h"

#include "engine/CParticle.h"

namespace KW::HGENS {

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CParticleObjectData::CreateObject() { return MakeChild<CParticle>(); }

} // namespace KW::HGENS

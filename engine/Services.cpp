// The service accessors of the engine layer.
#include "engine/Services.h"

namespace KW {

THolder<HGENS::CResource> GetResource() { return HGENS::CResource::GetInstance(); }
THolder<HGENS::CGameManager> GetGameManager() { return HGENS::CGameManager::GetInstance(); }
THolder<HGENS::CMusic> GetMusic() { return HGENS::CMusic::GetInstance(); }

} // namespace KW

// Loading a sound by name and reading a volume variable.
#include "engine/sound/SoundVolume.h"

#include "core/input/CGameProperties.h"
#include "engine/resources/CResource.h"

#include <algorithm>

namespace KW::HGENS {

THolder<ISnd> LoadSound(const std::string& name) { return CResource::GetInstance()->GetSound(name); }

int ReadVolume(const char* variable) { return std::clamp(CGameProperties::GetInstance()->GetInt(variable), 0, 100); }

} // namespace KW::HGENS

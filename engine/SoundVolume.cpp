// Loading a sound by name and reading a volume variable.
#include "engine/SoundVolume.h"

#include "core/CGameProperties.h"
#include "engine/CSnd.h"

#include <algorithm>

namespace KW::HGENS {

THolder<ISnd> LoadSound(const std::string& name) { return CSnd::Open(("Sound\\" + name + ".ogg").c_str()); }

int ClampVolume(int volume) { return std::clamp(volume, 0, 100); }

int ReadVolume(const char* variable) { return ClampVolume(CGameProperties::GetInstance()->GetInt(variable)); }

} // namespace KW::HGENS

// What the game-sound and music players share: loading a sound by name and reading a volume variable.
#pragma once

#include "core/drawables/ISnd.h"
#include "core/object/THolder.h"

#include <string>

namespace KW::HGENS {

// The sound of that name from the resource store; a sound without a stream when there is none.
THolder<ISnd> LoadSound(const std::string& name);
// A volume game variable ("SoundVolume", "MusicVolume") as 0-100.
int ReadVolume(const char* variable);

} // namespace KW::HGENS

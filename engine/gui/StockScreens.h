// The framework's own screens ("confirm_screen", "new_player_screen"), registered with the screen manager.
#pragma once

#include "engine/screens/IGameManager.h"

namespace KW::HGENS {

void RegisterStockScreens(IGameManager& manager);

} // namespace KW::HGENS

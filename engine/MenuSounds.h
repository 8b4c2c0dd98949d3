// The sounds menu buttons play: "mouse_over" when hovered, "click_menu" when clicked.
#pragma once

#include "engine/CBaseControl.h"

namespace KW::HGENS {

void PlayHoverSound(ControlHolder control);
void PlayClickSound(ControlHolder control, const TPoint<int>& point, int buttons);
// Subscribes both sounds to a button (either may be left out).
void AddMenuSounds(CBaseControl& control, bool hover, bool click);

} // namespace KW::HGENS

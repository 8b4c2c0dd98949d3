// The sounds menu buttons play: "mouse_over" when hovered, "click_menu" when clicked; and the menus' show and hide
// steps with "show_menu" and "hide_menu".
#pragma once

#include "engine/gui/CBaseControl.h"

#include <string>

namespace KW::HGENS {

class CMenuScreenAbstract;
class CScreenAbstract;

void PlayHoverSound(ControlHolder control);
void PlayClickSound(ControlHolder control, const TPoint<int>& point, int buttons);
// Subscribes both sounds to a button (either may be left out).
void AddMenuSounds(CBaseControl& control, bool hover, bool click);
// A menu command whose button plays both sounds.
void AddSoundingCommand(CMenuScreenAbstract& screen, const std::string& control, const std::string& command,
                        int flags);
// The screen base's show and hide steps, each followed by its menu sound.
void MenuShowWithSound(CScreenAbstract& screen);
void MenuHideWithSound(CScreenAbstract& screen);

} // namespace KW::HGENS

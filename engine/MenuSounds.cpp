// Menu button sounds through the game-sound player.
#include "engine/MenuSounds.h"

#include "engine/CGameSound.h"

namespace KW::HGENS {

void PlayHoverSound(ControlHolder) { CGameSound::GetInstance()->Play("mouse_over", 1, 0, 0); }

void PlayClickSound(ControlHolder, const TPoint<int>&, int) { CGameSound::GetInstance()->Play("click_menu", 1, 0, 0); }

// The two flags work independently. Both delegates wrap free functions, so they keep no pointer to
// the control, and each call creates new ones instead of reusing earlier ones.
void AddMenuSounds(CBaseControl& control, bool hover, bool click) {
  if (hover) control.mouseOverEvent += CreateDelegate(&PlayHoverSound);
  if (click) control.clickEvent += CreateDelegate(&PlayClickSound);
}

} // namespace KW::HGENS

// Menu button sounds through the game-sound player.
#include "engine/gui/MenuSounds.h"

#include "engine/gui/CMenuScreenAbstract.h"
#include "engine/sound/CGameSound.h"

namespace KW::HGENS {

namespace {

// Plays menu sounds by name, either straight after a screen's show or hide step or through
// delegates subscribed to a control's hover and click events.
void PlayMenuSound(const char* name) { CGameSound::GetInstance()->Play(name, 1, 0, 0); }

} // namespace

void PlayHoverSound(ControlHolder) { PlayMenuSound("mouse_over"); }

void PlayClickSound(ControlHolder, const TPoint<int>&, int) { PlayMenuSound("click_menu"); }

void AddMenuSounds(CBaseControl& control, bool hover, bool click) {
  if (hover) control.mouseOverEvent += CreateDelegate(&PlayHoverSound);
  if (click) control.clickEvent += CreateDelegate(&PlayClickSound);
}

void AddSoundingCommand(CMenuScreenAbstract& screen, const std::string& control, const std::string& command,
                        int flags) {
  screen.AddCommand(control, command, false, flags);
  // The command is added whether or not the control is found; a missing control just gets no
  // sounds.
  if (THolder<CBaseControl> button = screen.FindControl(control)) AddMenuSounds(*button, true, true);
}

void MenuShowWithSound(CScreenAbstract& screen) {
  // The qualified call runs the base step itself, so an overriding Show can call this function
  // without recursing.
  screen.CScreenAbstract::Show();
  PlayMenuSound("show_menu");
}

void MenuHideWithSound(CScreenAbstract& screen) {
  screen.CScreenAbstract::Hide();
  PlayMenuSound("hide_menu");
}

} // namespace KW::HGENS

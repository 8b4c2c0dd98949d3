// The farewell page.
#include "game/app/trophies/CFinalScreen.h"

// Sets the command "back" and returns false on the first idle update.
KW::THolder<KW::IScreen> CFinalScreen::Create() { return KW::THolder<KW::IScreen>(new CFinalScreen); }

bool CFinalScreen::IdleUpdate(float*) {
  SetCommand("back");
  return false;
}

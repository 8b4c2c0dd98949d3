// The congratulation page over the trophy cabinet.
#include "game/app/trophies/CTrophyFinalScreen.h"

using namespace KW::HGENS;

KW::THolder<KW::IScreen> CTrophyFinalScreen::Create() { return KW::THolder<KW::IScreen>(new CTrophyFinalScreen); }

void CTrophyFinalScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  AddCommand("ok", "back", false, KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE);
}

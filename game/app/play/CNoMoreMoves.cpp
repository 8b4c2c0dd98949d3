// The no-more-moves question's two commands.
#include "game/app/play/CNoMoreMoves.h"

#include "engine/gui/MenuSounds.h"

using namespace KW::HGENS;

KW::THolder<KW::IScreen> CNoMoreMoves::Create() { return KW::THolder<KW::IScreen>(new CNoMoreMoves); }

void CNoMoreMoves::OnInit() {
  CMenuScreenAbstract::OnInit();
  // Idle only: the screen ends with the click, and the in-game screen reads the answer.
  for (const char* answer : {"yes", "no"}) AddSoundingCommand(*this, answer, answer, KEY_IDLE);
}

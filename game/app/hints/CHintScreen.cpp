// The tutorial explanation: its "ok", and the board that keeps running under it.
#include "game/app/hints/CHintScreen.h"

#include "engine/gui/MenuSounds.h"
#include "engine/screens/CGameManager.h"
#include "game/field/board/CGameField.h"

using namespace KW::HGENS;

KW::THolder<KW::IScreen> CHintScreen::Create() { return KW::THolder<KW::IScreen>(new CHintScreen); }

void CHintScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  AddSoundingCommand(*this, "ok", "ok", KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE);
}

bool CHintScreen::IdleUpdate(float* dt) {
  const bool going = CMenuScreenAbstract::IdleUpdate(dt);
  CGameField* board = CGameField::GetCurrent();
  if (!board) return going;
  board->Update(*dt);
  board->UpdateComboTimeOut();
  // The move the explanation asks for was made on the board: the explanation has done its work.
  if (board->moveMade) {
    SetCommand("ok");
    return false;
  }
  return going;
}

void CHintScreen::OnFinish() {
  CMenuScreenAbstract::OnFinish();
  CGameManager::GetInstance()->DestroyScreen("hint_screen");
}

// The in-game menu's commands and its help button.
#include "game/app/play/CInGameMenu.h"

#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"
#include "engine/gui/ScreenTitle.h"
#include "engine/screens/CGameManager.h"
#include "engine/sound/CGameSound.h"

using namespace KW::HGENS;
using KW::THolder;

THolder<KW::IScreen> CInGameMenu::Create() { return THolder<KW::IScreen>(new CInGameMenu); }

void CInGameMenu::OnInit() {
  CMenuScreenAbstract::OnInit();
  AddSoundingCommand("resume", "back");
  // Only Escape resumes: Enter belongs to the board.
  AddKey(KW::GAMEKEY_ESCAPE, "back", false, KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE);
  AddSoundingCommand("menu", "menu");
  if (THolder<CButtonControl> help = CreateButton("help")) {
    AddMenuSounds(*help, true, true);
    help->clickEvent += KW::CreateDelegate(this, &CInGameMenu::OpenHelp);
  }
  CreateSettingControls();
  SubscribeSettingControls();
  SetScreenTitle(*this, "title_ingame_menu_screen");
  CGameSound::GetInstance()->Play("show_menu", 1, 0, 0);
}

void CInGameMenu::OpenHelp(ControlHolder, const KW::TPoint<int>&, int) {
  CGameManager::GetInstance()->CreateAndActivateScreen("help_screen", "screen_help", GetScene(), "");
  // Back from help the menu is simply active again, without a second "_show".
  SetReShow(false);
}

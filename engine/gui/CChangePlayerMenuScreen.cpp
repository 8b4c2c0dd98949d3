// The change-player screen's commands, the list of names and the hand-over to the new-player screen.
#include "engine/gui/CChangePlayerMenuScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/ScreenTitle.h"
#include "engine/screens/CGameManager.h"

namespace KW::HGENS {

// Lets the player pick, add or remove names and stores the pick in the game properties as
// "PlayerName". OnInit binds the commands and the list, whose items-changed event then keeps the
// buttons up to date. Choosing "new" opens another screen; the next activation of this one
// collects the name from "NewPlayerName". OnFinish acts on the result before the base finishes the
// screen.
THolder<IScreen> CChangePlayerMenuScreen::Create() { return THolder<IScreen>(new CChangePlayerMenuScreen); }

void CChangePlayerMenuScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  const int leave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;
  AddCommand("new", "new", false, KEY_IDLE);
  AddCommand("ok", "back", false, leave);
  AddKey(GAMEKEY_ENTER, "back", false, leave);
  // Enter, Escape and the ok button share one result, so Escape also stores the selected name.
  AddKey(GAMEKEY_ESCAPE, "back", false, leave);
  AddCommand("remove", "remove", true, KEY_IDLE);
  newButton = ItemButton("new");
  okButton = ItemButton("ok");
  removeButton = ItemButton("remove");
  listBox = CreateListBox("listbox", true);
  if (listBox) {
    listBox->SetEnabled(true);
    listBox->itemsChangedEvent += CreateDelegate(this, &CChangePlayerMenuScreen::UpdateButtons);
  }
  newPlayerPending = false;
  SetScreenTitle(*this, "title_change_player_menu");
  // Called once by hand, as the list may have raised no items-changed event since the
  // subscription.
  UpdateButtons(ControlHolder(listBox.Get()));
}

void CChangePlayerMenuScreen::UpdateButtons(ControlHolder) {
  // An empty list leaves nothing to accept or remove, so both buttons are disabled.
  const bool any = listBox && !listBox->GetItems().empty();
  if (removeButton) removeButton->SetEnabled(any);
  if (okButton) okButton->SetEnabled(any);
}

void CChangePlayerMenuScreen::OnActivate() {
  CMenuScreenAbstract::OnActivate();
  AddNewPlayer();
}

void CChangePlayerMenuScreen::OnFinish() {
  const std::string chosen = GetResult();
  if (chosen == "new") {
    // Without this mark an activation ignores "NewPlayerName", so an old value is not added by
    // accident.
    newPlayerPending = true;
    CGameManager::GetInstance()->CreateAndActivateScreen("new_player_screen", "main_menu.newplayer_screen",
                                                         GetScene(), "");
  } else if (chosen == "back") {
    if (listBox && listBox->HasValidSelection())
      (*GetGameProperties())["PlayerName"] = listBox->GetItems()[listBox->GetSelected()];
  } else if (chosen == "remove") {
    RemoveSelectedPlayer();
  }
  CMenuScreenAbstract::OnFinish();
}

void CChangePlayerMenuScreen::AddNewPlayer() {
  if (!newPlayerPending) return;
  newPlayerPending = false;
  const std::wstring name = GetGameProperties()->GetString("NewPlayerName");
  if (name.empty() || !listBox) return;
  // A name already in the list is selected instead of being added twice.
  const int found = listBox->FindItem(name);
  if (found >= 0) {
    listBox->SetSelected(found);
    return;
  }
  listBox->AddItem(name);
  // Relies on AddItem appending: a fourth name makes the size 4 and selects index 3.
  listBox->SetSelected(static_cast<int>(listBox->GetItems().size()) - 1);
}

void CChangePlayerMenuScreen::RemoveSelectedPlayer() {
  if (listBox && listBox->HasValidSelection()) listBox->RemoveItem(listBox->GetSelected());
}

} // namespace KW::HGENS

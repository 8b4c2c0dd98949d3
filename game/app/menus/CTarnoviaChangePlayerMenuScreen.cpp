// The change-player screen: the store's names in the list, new and removed names in the store, and the name
// selected at the close as the current player.
#include "game/app/menus/CTarnoviaChangePlayerMenuScreen.h"

#include "engine/gui/MenuSounds.h"
#include "game/app/players/CPlayerManager.h"

using namespace KW::HGENS;

// Mirrors the list box into the shared player manager: OnInit fills the list from the store, and
// adding or removing a name changes both. The selection is the link between them, so each step has
// to read it at the right moment around the base class's call. OnClose has the last word on the
// current player, over what AddNewPlayer set.
KW::THolder<KW::IScreen> CTarnoviaChangePlayerMenuScreen::Create() {
  return KW::THolder<KW::IScreen>(new CTarnoviaChangePlayerMenuScreen);
}

std::wstring CTarnoviaChangePlayerMenuScreen::SelectedName() const {
  if (!listBox || !listBox->HasValidSelection()) return {};
  return listBox->GetItems()[static_cast<std::size_t>(listBox->GetSelected())];
}

void CTarnoviaChangePlayerMenuScreen::OnInit() {
  CChangePlayerMenuScreen::OnInit();
  const CPlayerManager& players = CPlayerManager::Instance();
  if (listBox) {
    int position = 0, current = 0;
    for (const auto& [name, profile] : players.players) {
      listBox->AddItem(name);
      // The position counts names in the store's own order, which is also the list's. If no name
      // matches the current player, the first entry is selected.
      if (name == players.currentPlayer) current = position;
      ++position;
    }
    listBox->SetSelected(current);
  }
  UpdateButtons(ControlHolder(listBox.Get()));
  for (const auto& button : {newButton, okButton, removeButton})
    if (button) AddMenuSounds(*button, true, true);
}

void CTarnoviaChangePlayerMenuScreen::AddNewPlayer() {
  CChangePlayerMenuScreen::AddNewPlayer();
  // The base's step comes first, as the name is taken from the selection it leaves; with none, the
  // store stays unchanged.
  const std::wstring name = SelectedName();
  if (name.empty()) return;
  CPlayerManager& players = CPlayerManager::Instance();
  players.AddPlayer(name);
  players.currentPlayer = name;
}

void CTarnoviaChangePlayerMenuScreen::RemoveSelectedPlayer() {
  if (!listBox || !listBox->HasValidSelection()) return;
  // The name must be read and removed from the store before the base's step changes the list and
  // its selection.
  CPlayerManager::Instance().RemovePlayer(SelectedName());
  CChangePlayerMenuScreen::RemoveSelectedPlayer();
}

void CTarnoviaChangePlayerMenuScreen::OnClose() {
  CPlayerManager::Instance().currentPlayer = SelectedName();
  CChangePlayerMenuScreen::OnClose();
}

// The new-player screen's controls, keys and the name it leaves in "NewPlayerName".
#include "engine/gui/CNewPlayerMenuScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/MenuSounds.h"

namespace KW::HGENS {

// Lets the player type a name and leaves only when there is one or when Escape drops it. Each text
// change enables or disables the ok button, and Hide checks the name again because Enter gives
// "back" without going through that button. OnFinish then stores whatever the edit holds.
THolder<IScreen> CNewPlayerMenuScreen::Create() { return THolder<IScreen>(new CNewPlayerMenuScreen); }

void CNewPlayerMenuScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  const int flags = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;
  AddCommand("ok", "back", false, flags);
  AddKey(GAMEKEY_ENTER, "back", false, flags);
  AddKey(GAMEKEY_ESCAPE, "back2", false, flags);
  okButton = ItemButton("ok");
  if (okButton) AddMenuSounds(*okButton, true, true);
  edit = CreateEdit("edit", -1);
  if (edit) {
    edit->keepFocus = true;
    edit->textChangedEvent += CreateDelegate(this, &CNewPlayerMenuScreen::UpdateOkButton);
  }
  // Called once by hand, as no text change has happened yet to set the button's state.
  UpdateOkButton(ControlHolder(edit.Get()));
}

void CNewPlayerMenuScreen::UpdateOkButton(ControlHolder) {
  if (okButton) okButton->SetEnabled(edit && edit->GetText()[0] != L'\0');
}

void CNewPlayerMenuScreen::Hide() {
  const std::string chosen = GetResult();
  const bool named = edit && edit->GetText()[0] != L'\0';
  if (chosen == "back" && named) {
    CMenuScreenAbstract::Hide();
  } else if (chosen == "back2") {
    // Emptied before leaving, so OnFinish stores no name. "back2" only tells Escape apart here and
    // is replaced by "back" afterwards.
    if (edit) edit->SetText(L"");
    CMenuScreenAbstract::Hide();
    SetCommand("back");
  }
  // "back" without a name: the screen stays where it is.
}

void CNewPlayerMenuScreen::OnFinish() {
  (*GetGameProperties())["NewPlayerName"] = edit ? edit->GetText() : L"";
  CMenuScreenAbstract::OnFinish();
}

} // namespace KW::HGENS

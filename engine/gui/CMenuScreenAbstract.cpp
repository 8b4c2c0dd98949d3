// Menu items: choosing by click, hints on hover, confirmation through the child confirm screen.
#include "engine/gui/CMenuScreenAbstract.h"

#include "engine/resources/CResource.h"
#include "engine/screens/CGameManager.h"

namespace KW::HGENS {

// Binds layout buttons to commands and carries a choice from the click to the moment the screen
// hides. A button's item index leads back to its entry in items, for clicks and for hints alike.
// SelectItem passes the command on and sets chosen, which IdleUpdate acts on in a later update.
// For items that need confirmation, the confirm screen's "yes" sets confirmed, and IdleUpdate then
// selects pendingItem.
void CMenuScreenAbstract::AddCommand(const std::string& controlName, const std::string& itemCommand,
                                     bool needsConfirm, int flags) {
  CMenuItem item;
  item.needsConfirm = needsConfirm;
  item.command = itemCommand;
  item.controlName = controlName;
  item.hint = CResource::GetInstance()->GetText("hint_" + controlName);
  item.flags = flags;
  item.button = CreateButton(controlName);
  if (item.button) {
    item.button->clickEvent += CreateDelegate(this, &CMenuScreenAbstract::OnItemClick);
    item.button->mouseOverEvent += CreateDelegate(this, &CMenuScreenAbstract::OnItemOver);
    item.button->mouseLeaveEvent += CreateDelegate(this, &CMenuScreenAbstract::OnItemLeave);
    // Taken before the push_back, so the size is the position this item is about to get. Handlers
    // rely on the two being equal.
    item.button->SetItemIndex(static_cast<int>(items.size()));
  }
  // An item is kept even without a button, and can still be selected by its index.
  items.push_back(item);
}

THolder<CButtonControl> CMenuScreenAbstract::ItemButton(const std::string& controlName) const {
  for (const CMenuItem& item : items)
    if (item.controlName == controlName) return item.button;
  return THolder<CButtonControl>();
}

void CMenuScreenAbstract::SelectItem(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  chosen = true;
  ChooseCommand(items[index].command, items[index].flags);
}

void CMenuScreenAbstract::OnItemClick(ControlHolder control, const TPoint<int>&, int) {
  // A missing control becomes -1, which the range check below turns away.
  const int index = control ? control->GetItemIndex() : -1;
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  THolder<IScreen> self(this);
  SelectItem(index);
  if (!items[index].needsConfirm) return;
  THolder<CGameManager> manager = CGameManager::GetInstance();
  manager->CreateAndActivateScreen("confirm_screen", "main_menu.confirm_screen", GetScene(),
                                   "confirm_" + items[index].controlName);
  THolder<IScreen> confirm = manager->GetTopScreen();
  // If this screen is still on top, no confirm screen came up and there is nothing to wait for.
  if (confirm && confirm.Get() != this) {
    confirm->GetFinishEvent() += CreateDelegate(this, &CMenuScreenAbstract::OnConfirmFinished);
    pendingItem = index;
  }
}

void CMenuScreenAbstract::OnItemOver(ControlHolder control) {
  const int index = control ? control->GetItemIndex() : -1;
  AnimationHandle root = GetRoot();
  if (root && index >= 0 && index < static_cast<int>(items.size())) root->SetChildText("_hint", items[index].hint);
}

void CMenuScreenAbstract::OnItemLeave(ControlHolder) {
  AnimationHandle root = GetRoot();
  // A single space, not an empty string, replaces the hint.
  if (root) root->SetChildText("_hint", L" ");
}

void CMenuScreenAbstract::OnConfirmFinished(THolder<IScreen> confirm) {
  THolder<IScreen> self(this);
  // Only records the answer; the command is chosen from IdleUpdate. Any result other than "yes"
  // leaves the flag as it was.
  if (confirm && confirm->GetResult() == "yes") confirmed = true;
  if (CGameManager* manager = CGameManager::Peek()) manager->DestroyScreen("confirm_screen");
}

void CMenuScreenAbstract::OnActivate() {
  // Clears the last choice, so a screen that is activated again does not hide at once.
  chosen = false;
  CScreenAbstract::OnActivate();
}

void CMenuScreenAbstract::OnFinish() {
  CScreenAbstract::OnFinish();
  confirmed = false;
}

bool CMenuScreenAbstract::IdleUpdate(float* dt) {
  if (confirmed) SelectItem(pendingItem);
  if (chosen) {
    // Until the hide flag is set, a chosen item ends the update here with false, and the base
    // update is skipped.
    if (!GetHideFlag()) return false;
    Hide();
  }
  return CScreenAbstract::IdleUpdate(dt);
}

} // namespace KW::HGENS

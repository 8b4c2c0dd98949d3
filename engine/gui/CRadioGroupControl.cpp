// The radio group's items, selection and bounds.
#include "engine/gui/CRadioGroupControl.h"

#include "engine/screens/IScreen.h"

namespace KW::HGENS {

// Joins a row of check boxes into one choice. Load collects the boxes and hooks their clicks; a
// click or SetSelected then unchecks the old item, updates selected and fires the selection event.
// Visibility, enabling and bounds are passed on to the items. The group's delegate stays on the
// items until the destructor takes it off.
CRadioGroupControl::~CRadioGroupControl() {
  // The items may outlive the group in the screen's control list.
  for (auto& item : items) RemoveDelegate(item->clickEvent, MakeItemDelegate());
}

// Used both to add and to remove, so both sides name the same object and method.
THolder<ControlMouseDelegate> CRadioGroupControl::MakeItemDelegate() {
  return CreateDelegate(this, &CRadioGroupControl::OnItemClick);
}

void CRadioGroupControl::Load(const std::string& groupName, THolder<IScreen> screen) {
  CBaseControl::Load(groupName, screen);
  if (!screen) return;
  AnimationHandle root = screen->GetRoot();
  if (!root) return;
  rect = CRect{};
  for (int n = 1;; ++n) {
    const std::string itemName = name + "_radio_" + std::to_string(n);
    // Checked before creating anything, so the first missing number ends the group: with items 1,
    // 2 and 4 it has two.
    if (!FindElementContainer(root, "_item_" + itemName)) break;
    THolder<CCheckBoxControl> item = screen->CreateCheckBox(itemName, false);
    if (!item) break;
    // Names count from 1 but indexes from 0, so "_radio_1" is items[0].
    item->SetItemIndex(n - 1);
    item->clickEvent += MakeItemDelegate();
    UnionRect(rect, rect, item->GetRect());
    items.push_back(item);
  }
  selected = -1;
}

void CRadioGroupControl::OnItemClick(ControlHolder item, const TPoint<int>&, int) {
  const int index = item->GetItemIndex();
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  // Holds the group through the calls below, whose handlers might release it.
  ControlHolder keep(this);
  if (index == selected) {
    // The selected item has just unchecked itself: it stays the one checked.
    items[index]->SetChecked(true);
    return;
  }
  // The clicked box has already checked itself, so only the old one needs changing. Nothing is
  // unchecked while selected is -1.
  if (selected != -1) items[selected]->SetChecked(false);
  selected = index;
  OnSelectionChanged(keep);
}

// No click has touched the boxes here, so both are set: going from 0 to 2 unchecks item 0 and
// checks item 2. Passing -1 leaves all of them unchecked.
void CRadioGroupControl::SetSelected(int index) {
  if (index == selected || index < -1 || index >= static_cast<int>(items.size())) return;
  ControlHolder keep(this);
  if (selected != -1) items[selected]->SetChecked(false);
  if (index != -1) items[index]->SetChecked(true);
  // Stored before the event, so handlers that call GetSelected see the new index.
  selected = index;
  OnSelectionChanged(keep);
}

void CRadioGroupControl::OnSelectionChanged(ControlHolder control) { FireEvent(selectionChangedEvent, control); }

void CRadioGroupControl::OnVisibleChanged(ControlHolder control) {
  SetControlsVisible(items, visible);
  CBaseControl::OnVisibleChanged(control);
}

void CRadioGroupControl::OnEnabledChanged(ControlHolder control) {
  SetControlsEnabled(items, enabled);
  CBaseControl::OnEnabledChanged(control);
}

void CRadioGroupControl::UpdateBounds() {
  rect = CRect{};
  for (auto& item : items) {
    // Each item is refreshed first, as the union is built from its rectangle.
    item->UpdateBounds();
    UnionRect(rect, rect, item->GetRect());
  }
}

} // namespace KW::HGENS

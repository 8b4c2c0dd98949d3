// The check box's looks and toggle.
#include "engine/gui/CCheckBoxControl.h"

namespace KW::HGENS {

// Keeps a checked flag and its look in step. A click flips the flag, plays the look and fires
// check-changed before the click event, so click listeners see the new value. The hover hooks call
// the base first because the look is chosen from the hover flag it sets.
void CCheckBoxControl::OnMouseOver(ControlHolder control) {
  CBaseControl::OnMouseOver(control);
  RefreshAnimation();
}

void CCheckBoxControl::OnMouseLeave(ControlHolder control) {
  CBaseControl::OnMouseLeave(control);
  RefreshAnimation();
}

void CCheckBoxControl::OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) {
  CBaseControl::OnMouseDown(control, point, buttons);
}

void CCheckBoxControl::OnClick(ControlHolder control, const TPoint<int>& point, int buttons) {
  checked = !checked;
  RefreshAnimation();
  OnCheckChanged(control);
  CButtonControl::OnClick(control, point, buttons);
}

void CCheckBoxControl::RefreshAnimation() {
  if (!drawable) return;
  // Disabled wins over hover: a hovered, checked box plays "_over_checked", a disabled one
  // "_disabled_checked".
  const char* prefix = !enabled ? "_disabled_" : hover ? "_over_" : "_";
  PlayLook(std::string(prefix) + (checked ? "checked" : "unchecked"));
}

void CCheckBoxControl::OnCheckChanged(ControlHolder control) { FireEvent(checkChangedEvent, control); }

void CCheckBoxControl::SetChecked(bool value) {
  if (checked == value) return;
  checked = value;
  RefreshAnimation();
  OnCheckChanged(ControlHolder(this));
}

} // namespace KW::HGENS

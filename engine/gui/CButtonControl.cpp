// The button's binding to its layout element, its looks, caption and bounds.
#include "engine/gui/CButtonControl.h"

#include "engine/resources/CResource.h"
#include "engine/screens/IScreen.h"

namespace KW::HGENS {

// Ties a button to the animation of its layout element and plays a named look when the mouse or a
// flag changes. Load finds the element, sets the caption and measures the hit rectangle; later
// hooks play their look first and then let the base fire the events. If no element is found, looks
// and captions do nothing and the rectangle keeps its default, so the cursor cannot hit the
// button.
void CButtonControl::OnUnload(ControlHolder control) {
  if (drawable) drawable->Clear();
  CBaseControl::OnUnload(control);
}

void CButtonControl::Load(const std::string& controlName, THolder<IScreen> screen) {
  CBaseControl::Load(controlName, screen);
  if (!screen) return;
  AnimationHandle root = screen->GetRoot();
  if (!root) return;
  // The layout has just been placed: bring its elements there, so that what the control measures now holds.
  root->Refresh();
  // The element may belong to the root itself or to the root's first child element.
  if (BindDrawable(root)) return;
  AnimationHandle frame = FirstChildElement(root);
  if (frame) BindDrawable(frame);
}

bool CButtonControl::BindDrawable(const AnimationHandle& animation) {
  // A button named "ok" looks for "_item_ok" and takes its caption from the text key "item_ok".
  ContainerHandle element = FindElementContainer(animation, "_item_" + name);
  if (element) drawable = element->GetSubstitution(0);
  if (!drawable) return false;
  SetText(CResource::GetInstance()->GetText("item_" + name));
  // Caption and look are in place and refreshed before the rectangle is measured from the
  // drawable.
  RefreshAnimation();
  drawable->Refresh();
  rect = drawable->GetBoundingRect();
  return true;
}

void CButtonControl::OnLoaded(ControlHolder control, THolder<IScreen> screen) {
  // Init rather than the base's Out, so loading neither plays "_leave" nor fires mouse-leave.
  EnterInit();
  loadedEvent.Call(control, screen);
  PlayLook("_up");
}

void CButtonControl::OnMouseOver(ControlHolder control) {
  PlayLook("_over");
  CBaseControl::OnMouseOver(control);
}

void CButtonControl::OnMouseLeave(ControlHolder control) {
  PlayLook("_leave");
  CBaseControl::OnMouseLeave(control);
}

void CButtonControl::OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) {
  PlayLook("_down");
  CBaseControl::OnMouseDown(control, point, buttons);
}

void CButtonControl::OnMouseUp(ControlHolder control, const TPoint<int>& point, int buttons) {
  PlayLook("_up");
  CBaseControl::OnMouseUp(control, point, buttons);
}

void CButtonControl::OnVisibleChanged(ControlHolder control) {
  if (drawable) drawable->SetDrawablesVisible(visible);
  CBaseControl::OnVisibleChanged(control);
}

void CButtonControl::OnEnabledChanged(ControlHolder control) {
  // Entering Disabled reports no mouse-leave, so hover is cleared here, before a derived
  // RefreshAnimation picks a look from it.
  hover = false;
  RefreshAnimation();
  CBaseControl::OnEnabledChanged(control);
}

void CButtonControl::UpdateBounds() {
  if (drawable) rect = drawable->GetBoundingRect();
}

void CButtonControl::RefreshAnimation() { PlayLook(enabled ? "_up" : "_disabled"); }

void CButtonControl::SetText(const std::wstring& text) {
  if (drawable) drawable->SetChildText("_text", text);
}

const wchar_t* CButtonControl::GetText() { return drawable ? drawable->GetChildText("_text") : nullptr; }

void CButtonControl::PlayLook(const std::string& part) {
  if (drawable) drawable->Play(part, 0, false);
}

} // namespace KW::HGENS

// The control base: flags, event firing and the change of states.
#include "engine/gui/CBaseControl.h"

#include "core/input/CMouse.h"
#include "engine/gui/CBaseControlStates.h"
#include "engine/screens/IScreen.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

// Runs a control's per-frame step and turns state changes into events. While the control is
// visible, Process lets the current state read the mouse; the state answers through ChangeState
// and the mouse hooks, which keep the hover flag and fire the event lists. Handlers run in the
// middle of these steps and may change the control again, so the code holds references across
// calls and checks the state afterwards.
bool CBaseControl::Update(const float& dt) {
  if (state) {
    THolder<ControlState> current = state; // the step may replace the state
    current->Update(dt);
  }
  return true;
}

void CBaseControl::OnUnload(ControlHolder control) { FireEvent(unloadEvent, control); }

void CBaseControl::Load(const std::string& controlName, THolder<IScreen>) {
  name = controlName;
  hover = false;
}

void CBaseControl::Unload() { OnUnload(ControlHolder(this)); }

bool CBaseControl::Process(const float& dt) { return visible ? Update(dt) : true; }

void CBaseControl::OnLoaded(ControlHolder control, THolder<IScreen> screen) {
  // Entering Out calls OnMouseLeave, so mouse-leave listeners hear from the control before the
  // loaded listeners do.
  EnterOut(0.f);
  loadedEvent.Call(control, screen);
}

void CBaseControl::OnMouseOver(ControlHolder control) {
  hover = true;
  FireEvent(mouseOverEvent, control);
}

void CBaseControl::OnMouseLeave(ControlHolder control) {
  hover = false;
  FireEvent(mouseLeaveEvent, control);
}

void CBaseControl::OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) {
  mouseDownEvent.Call(control, point, buttons);
}

void CBaseControl::OnMouseUp(ControlHolder control, const TPoint<int>& point, int buttons) {
  mouseUpEvent.Call(control, point, buttons);
}

void CBaseControl::OnClick(ControlHolder control, const TPoint<int>& point, int buttons) {
  clickEvent.Call(control, point, buttons);
}

void CBaseControl::OnVisibleChanged(ControlHolder control) { FireEvent(visibleChangedEvent, control); }

void CBaseControl::OnEnabledChanged(ControlHolder control) { FireEvent(enabledChangedEvent, control); }

void CBaseControl::SetVisible(bool value) {
  if (visible == value) return;
  visible = value;
  OnVisibleChanged(ControlHolder(this));
}

void CBaseControl::SetEnabled(bool value) {
  if (enabled == value) return;
  // Keeps the control alive while handlers run, because its members are read again after they
  // return.
  ControlHolder keep(this);
  enabled = value;
  OnEnabledChanged(keep);
  if (enabled != value) return; // a handler changed it back and has already moved the state
  if (enabled)
    EnterInit();
  else
    ChangeState(MakeHolder<CBaseControlDisabledState>());
}

bool CBaseControl::ChangeState(THolder<ControlState> next) {
  if (!next) return false;
  // Holding the old state also keeps its address from being reused, so the comparison after Enter
  // is reliable.
  THolder<ControlState> before = state;
  // Enter fires its handlers while the old state is still stored. If a mouse-over handler disables
  // the control, the nested call stores Disabled and the Over state being entered is dropped.
  if (!next->Enter(this)) return false;
  // An Enter whose handlers already moved the control on (disabled it, say) keeps that newer state.
  if (state != before) return true;
  state = next;
  return true;
}

bool CBaseControl::IsMouseInside() const { return IsInside(GetMousePoint()); }

int CBaseControl::GetMouseButtons() {
  hgeHandle hge;
  if (!hge) return 0;
  // Left and right held together give 1 | 2 = 3.
  int bits = 0;
  if (hge->Input_GetKeyState(HGEK_LBUTTON)) bits |= MouseLeft;
  if (hge->Input_GetKeyState(HGEK_RBUTTON)) bits |= MouseRight;
  if (hge->Input_GetKeyState(HGEK_MBUTTON)) bits |= MouseMiddle;
  return bits;
}

TPoint<int> CBaseControl::GetMousePoint() {
  const CMouse* mouse = CMouse::GetInstance();
  return TPoint<int>(mouse->x, mouse->y);
}

void CBaseControl::EnterOut(float delay) { ChangeState(MakeHolder<CBaseControlOutState>(delay)); }

void CBaseControl::EnterInit() { ChangeState(MakeHolder<CBaseControlInitState>()); }

} // namespace KW::HGENS

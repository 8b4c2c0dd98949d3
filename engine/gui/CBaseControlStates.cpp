// The control states' entries and per-frame steps.
#include "engine/gui/CBaseControlStates.h"

namespace KW::HGENS {

namespace {

// Hands the control over to Over when the cursor is inside; false when it did.
bool OverWhenInside(CBaseControl* control) {
  if (!control->IsMouseInside()) return true;
  control->ChangeState(MakeHolder<CBaseControlOverState>());
  return false;
}

} // namespace

bool CBaseControlOutState::Enter(CBaseControl* control) {
  ControlState::Enter(control);
  control->OnMouseLeave(ControlHolder(control));
  return true;
}

bool CBaseControlOutState::Update(const float& dt) {
  if (delay > 0.f) delay -= dt;
  if (delay > 0.f) return true;
  return OverWhenInside(owner);
}

bool CBaseControlOverState::Enter(CBaseControl* control) {
  ControlState::Enter(control);
  control->OnMouseOver(ControlHolder(control));
  return true;
}

bool CBaseControlOverState::Update(const float&) {
  ControlHolder keep(owner);
  THolder<ControlState> self(this); // a handler may change the state and drop this object
  const TPoint<int> point = CBaseControl::GetMousePoint();
  if (!owner->IsInside(point)) {
    owner->ChangeState(MakeHolder<CBaseControlOutState>(0.f));
    return false;
  }
  const int buttons = CBaseControl::GetMouseButtons();
  if (!(buttons & MouseLeft)) return true;
  owner->OnMouseDown(keep, point, buttons);
  // A mouse-down handler that disabled the control has already parked it.
  if (owner->GetStateId() == ControlOver && owner->IsEnabled()) owner->ChangeState(MakeHolder<CBaseControlDownState>());
  return false;
}

bool CBaseControlDownState::Update(const float&) {
  ControlHolder keep(owner); // handlers may disable or hide the control, or close its screen
  THolder<ControlState> self(this);
  const TPoint<int> point = CBaseControl::GetMousePoint();
  if (!owner->IsInside(point)) {
    owner->ChangeState(MakeHolder<CBaseControlOutState>(0.f));
    return false;
  }
  const int buttons = CBaseControl::GetMouseButtons();
  if (buttons & MouseLeft) return true;
  owner->OnMouseUp(keep, point, buttons);
  owner->OnClick(keep, point, buttons);
  if (owner->IsEnabled()) owner->ChangeState(MakeHolder<CBaseControlOutState>(50.f));
  return false;
}

bool CBaseControlInitState::Update(const float&) { return OverWhenInside(owner); }

} // namespace KW::HGENS

// The five states of a control's mouse machine: out, over, down, disabled and the silent initial state.
#pragma once

#include "engine/gui/CBaseControl.h"

namespace KW::HGENS {

// Waits out its delay, then hands over to Over once the cursor is inside. Entering it is a mouse-leave.
class CBaseControlOutState : public ControlState {
public:
  explicit CBaseControlOutState(float delay = 0.f) : ControlState(ControlOut), delay(delay) {}
  bool Enter(CBaseControl* control) override;
  bool Update(const float& dt) override;

private:
  float delay;
};

// The cursor is inside; a held left button presses the control. Entering it is a mouse-over.
class CBaseControlOverState : public ControlState {
public:
  CBaseControlOverState() : ControlState(ControlOver) {}
  bool Enter(CBaseControl* control) override;
  bool Update(const float& dt) override;
};

// Pressed: releasing inside clicks, leaving cancels.
class CBaseControlDownState : public ControlState {
public:
  CBaseControlDownState() : ControlState(ControlDown) {}
  bool Update(const float& dt) override;
};

// Parked until the control is enabled again.
class CBaseControlDisabledState : public ControlState {
public:
  CBaseControlDisabledState() : ControlState(ControlDisabled) {}
  bool Update(const float&) override { return true; }
};

// Like Out without the mouse-leave on entry, so a fresh or re-enabled control plays no leave look.
class CBaseControlInitState : public ControlState {
public:
  CBaseControlInitState() : ControlState(ControlInit) {}
  bool Update(const float& dt) override;
};

} // namespace KW::HGENS

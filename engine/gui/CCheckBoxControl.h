// A check box: a button with a checked flag and six looks (normal, hovered, disabled; checked or not).
#pragma once

#include "engine/gui/CButtonControl.h"

namespace KW::HGENS {

class CCheckBoxControl : public CButtonControl {
public:
  void OnMouseOver(ControlHolder control) override;
  void OnMouseLeave(ControlHolder control) override;
  void OnMouseDown(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void OnClick(ControlHolder control, const TPoint<int>& point, int buttons) override;
  void RefreshAnimation() override;
  virtual void OnCheckChanged(ControlHolder control);

  // Stores a new value with its look and check-changed; the same value does nothing.
  void SetChecked(bool value);
  virtual bool IsChecked() const { return checked; }
  // The screen's own steps of SetChecked: store only, then look and listeners when it says so.
  virtual void StoreChecked(bool value) { checked = value; }
  virtual void OnCheckChanged() { OnCheckChanged(ControlHolder(this)); }

  ControlEvent checkChangedEvent;

protected:
  bool checked = true;
};

} // namespace KW::HGENS

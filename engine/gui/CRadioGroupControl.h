// A radio group: the check boxes "<name>_radio_1", "_2", ... of the layout, exactly one of them checked.
#pragma once

#include "engine/gui/CCheckBoxControl.h"

#include <vector>

namespace KW::HGENS {

class CRadioGroupControl : public CBaseControl {
public:
  ~CRadioGroupControl() override;

  void Load(const std::string& name, THolder<IScreen> screen) override;
  void OnVisibleChanged(ControlHolder control) override;
  void OnEnabledChanged(ControlHolder control) override;
  void UpdateBounds() override;
  virtual void OnSelectionChanged(ControlHolder control);

  // -1 or an item index; anything else is ignored.
  void SetSelected(int index);
  int GetSelected() const { return selected; }
  const std::vector<THolder<CCheckBoxControl>>& GetItems() const { return items; }
  // The click delegate every item carries.
  void OnItemClick(ControlHolder item, const TPoint<int>& point, int buttons);

  ControlEvent selectionChangedEvent;

private:
  THolder<ControlMouseDelegate> MakeItemDelegate();

  std::vector<THolder<CCheckBoxControl>> items;
  int selected = -1;
};

// Apply SetEnabled or SetVisible to every control of a range, in order.
template <class Range> void SetControlsEnabled(const Range& controls, bool value) {
  for (const auto& control : controls) control->SetEnabled(value);
}
template <class Range> void SetControlsVisible(const Range& controls, bool value) {
  for (const auto& control : controls) control->SetVisible(value);
}

} // namespace KW::HGENS

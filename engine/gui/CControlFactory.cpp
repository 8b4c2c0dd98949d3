// The framework's control factory.
#include "engine/gui/CControlFactory.h"

namespace KW::HGENS {

// Creates the framework's controls for callers that know just the factory interface, with a new
// object for each call. The factory is a function-local static, built on first use, so its address
// can be registered and kept until exit.
CControlFactory& CControlFactory::GetInstance() {
  static CControlFactory factory;
  return factory;
}

THolder<CButtonControl> CControlFactory::NewButton() { return MakeHolder<CButtonControl>(); }
THolder<CCheckBoxControl> CControlFactory::NewCheckBox() { return MakeHolder<CCheckBoxControl>(); }
THolder<CRadioGroupControl> CControlFactory::NewRadioGroup() { return MakeHolder<CRadioGroupControl>(); }
THolder<CEditControl> CControlFactory::NewEdit() { return MakeHolder<CEditControl>(); }
THolder<CListBoxControl> CControlFactory::NewListBox() { return MakeHolder<CListBoxControl>(); }
THolder<CSliderControl> CControlFactory::NewSlider() { return MakeHolder<CSliderControl>(); }

} // namespace KW::HGENS

// The controls a screen creates: the framework's own button, check box, radio group, edit, list box and slider.
#pragma once

#include "engine/gui/IControlFactory.h"

namespace KW::HGENS {

class CControlFactory : public IControlFactory {
public:
  // The one factory of the framework; it lives as long as the process.
  static CControlFactory& GetInstance();

  THolder<CButtonControl> NewButton() override;
  THolder<CCheckBoxControl> NewCheckBox() override;
  THolder<CRadioGroupControl> NewRadioGroup() override;
  THolder<CEditControl> NewEdit() override;
  THolder<CListBoxControl> NewListBox() override;
  THolder<CSliderControl> NewSlider() override;
};

} // namespace KW::HGENS

// Makes the concrete controls a screen creates; the controls module installs one.
#pragma once

#include "core/THolder.h"
#include "engine/CButtonControl.h"
#include "engine/CCheckBoxControl.h"
#include "engine/CEditControl.h"
#include "engine/CListBoxControl.h"
#include "engine/CRadioGroupControl.h"
#include "engine/CSliderControl.h"

namespace KW::HGENS {

class IControlFactory {
public:
  virtual THolder<CButtonControl> NewButton() = 0;
  virtual THolder<CCheckBoxControl> NewCheckBox() = 0;
  virtual THolder<CRadioGroupControl> NewRadioGroup() = 0;
  virtual THolder<CEditControl> NewEdit() = 0;
  virtual THolder<CListBoxControl> NewListBox() = 0;
  virtual THolder<CSliderControl> NewSlider() = 0;

protected:
  ~IControlFactory() = default;
};

// Null removes it; the factory must outlive every screen that creates controls.
void SetControlFactory(IControlFactory* factory);
IControlFactory* GetControlFactory();

} // namespace KW::HGENS

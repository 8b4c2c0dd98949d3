// Makes the concrete controls a screen creates; the controls module installs one.
#pragma once

#include "core/object/THolder.h"
#include "engine/gui/CButtonControl.h"
#include "engine/gui/CCheckBoxControl.h"
#include "engine/gui/CEditControl.h"
#include "engine/gui/CListBoxControl.h"
#include "engine/gui/CRadioGroupControl.h"
#include "engine/gui/CSliderControl.h"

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

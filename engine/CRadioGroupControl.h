// A group of radio items, one of them selected.
#pragma once

#include "engine/CBaseControl.h"

namespace KW::HGENS {

class CRadioGroupControl : public CBaseControl {
public:
  virtual void SetSelected(int index) = 0;
};

} // namespace KW::HGENS

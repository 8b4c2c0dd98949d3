// A slider between two bounds.
#pragma once

#include "engine/CBaseControl.h"

namespace KW::HGENS {

class CSliderControl : public CBaseControl {
public:
  // min < max, as the screen orders them.
  virtual void StoreRange(int min, int max) = 0;
  virtual void StoreHorizontal(bool horizontal) = 0;
  virtual void SetValue(int value, bool notify) = 0;
};

} // namespace KW::HGENS

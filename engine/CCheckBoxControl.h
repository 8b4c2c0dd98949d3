// A check box.
#pragma once

#include "engine/CBaseControl.h"

namespace KW::HGENS {

class CCheckBoxControl : public CBaseControl {
public:
  virtual bool IsChecked() const = 0;
  // Stores the flag only; the look and the listeners follow RefreshAnimation and OnCheckChanged.
  virtual void StoreChecked(bool checked) = 0;
  virtual void RefreshAnimation() = 0;
  virtual void OnCheckChanged() = 0;
};

} // namespace KW::HGENS

// A one-line text edit.
#pragma once

#include "engine/CBaseControl.h"

namespace KW::HGENS {

class CEditControl : public CBaseControl {
public:
  // -1 is no limit.
  virtual void SetMaxLength(int length) = 0;
};

} // namespace KW::HGENS

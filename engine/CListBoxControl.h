// A scrolling list of lines.
#pragma once

#include "core/THolder.h"
#include "engine/CBaseControl.h"

namespace KW::HGENS {

class CListBoxControl : public CBaseControl {
public:
  virtual void SetScrollSlider(bool withSlider, THolder<IScreen> screen) = 0;
};

} // namespace KW::HGENS

// A push button.
#pragma once

#include "engine/CBaseControl.h"

namespace KW::HGENS {

class CButtonControl : public CBaseControl {};

} // namespace KW::HGENS

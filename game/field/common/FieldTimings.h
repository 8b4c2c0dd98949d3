// The gameplay timings of the board, read from the variable store each time they are used.
#pragma once

#include "core/input/CGameProperties.h"

#include <algorithm>

// A timing in ms that something divides by: never below 1 ms, whatever "setting.cfg" says.
inline int GetDividingTiming(const char* name) {
  return std::max(1, KW::CGameProperties::GetInstance()->GetInt(name));
}

// A substitution command of a drawable's description: at `time` ms play "substitution.part" (or its "all").
#pragma once

#include <string>

namespace KW {

struct CCommandSubstAnimation {
  float time = 0.f;
  std::string text;
};

} // namespace KW

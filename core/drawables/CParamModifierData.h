// One random oscillation added to a drawable's parameter (1 rotation, 2 x offset, 3 y offset).
#pragma once

namespace KW {

struct CParamModifierData {
  int parameter = 0;
  int type = 0;
  int oscillators = 0;
  float min = 0.f;
  float max = 0.f;
  float periodMin = 0.f; // seconds
  float periodMax = 0.f; // seconds
};

namespace HGENS {
using ::KW::CParamModifierData;
}

} // namespace KW

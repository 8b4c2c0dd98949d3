// The key of a drawable's substitution-command track: which substitution animation plays which part, and when.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/animation/TParam.h"

#include <string>

namespace KW {

struct CCommandSubst {
  CAnimationHandle animation;
  std::string part;
};

// Unlike the other keys, a command key carries an absolute time (keys in ascending order), not a duration.
template <> struct TParam<CCommandSubst, float, 9> {
  using ValueType = CCommandSubst;
  static constexpr int Id = 9;

  CCommandSubst value;
  int mode = KeyHold;
  float time = 0.f;

  static TParam Default() { return TParam{}; }
  float Length() const { return 0.f; }
};

using TCommandSubstKey = TParam<CCommandSubst, float, 9>;

} // namespace KW

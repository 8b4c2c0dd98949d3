// The linear strategy of a track key: from the key's own value at its start to the next key's at its end.
#pragma once

#include "core/animation/DoBaseStrategy.h"
#include "core/animation/Interpolate.h"

#include <concepts>

namespace KW {

template <class K, class Time> class DoLine : public DoBaseStrategy<typename K::ValueType, Time> {
public:
  DoLine(const K& fromKey, const K& toKey)
      : from(fromKey), to(toKey), duration(fromKey.Length() == Time{} ? Time{1} : fromKey.Length()) {}

  void Calc(typename K::ValueType& value, const Time& elapsed) override {
    if constexpr (requires { Interpolate(from.value, to.value, 0.f); }) {
      float s = static_cast<float>(elapsed / duration);
      if (clamp && s > 1.f) s = 1.f;
      value = Interpolate(from.value, to.value, s);
    }
  }

private:
  K from;
  K to;
  Time duration;
  bool clamp = true;
};

} // namespace KW

// A straight line in time: value = start + slope * t, for positions (points) and plain values (fades).
#pragma once

#include "core/animation/DoBaseStrategy.h"

namespace KW {

template <class T> class DoLineCalcStrategy : public DoBaseStrategy<T, float> {
public:
  void SetDuration(float ms) { duration = ms; }
  float GetDuration() const { return duration; }
  // Set after the duration. A duration of 0 jumps straight to the end value.
  void SetPoints(const T& endValue, const T& startValue) {
    start = startValue;
    end = endValue;
    slope = duration > 0.f ? (end - start) / duration : T{};
  }
  // Not limited to the duration: the curve stops its own time there.
  void Calc(T& value, const float& t) override {
    value = duration > 0.f ? start + slope * t : end;
    current = value;
  }
  const T& GetCurrent() const { return current; }

private:
  float duration = 0.f;
  T slope{};
  T current{};
  T start{};
  T end{};
};

} // namespace KW

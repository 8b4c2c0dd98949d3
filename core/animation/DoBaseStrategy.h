// A calculation strategy: writes a value as a function of the elapsed time (tracks, curves, fades).
#pragma once

#include "core/object/CRefCount.h"

namespace KW {

template <class V, class Time> class DoBaseStrategy : public CRefCount {
public:
  // The value comes in as it is now, so a strategy that writes nothing leaves it.
  virtual void Calc(V& value, const Time& elapsed) = 0;
};

} // namespace KW

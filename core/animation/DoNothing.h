// The hold strategy of a track key: the value stays as it is.
#pragma once

#include "core/animation/DoBaseStrategy.h"

namespace KW {

template <class K, class Time> class DoNothing : public DoBaseStrategy<typename K::ValueType, Time> {
public:
  void Calc(typename K::ValueType&, const Time&) override {}
};

} // namespace KW

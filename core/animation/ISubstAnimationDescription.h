// An animation that a drawable shows inside itself, named by module and animation name.
#pragma once

#include "core/object/CRefCount.h"

#include <string>

namespace KW {

class ISubstAnimationDescription : public CRefCount {
public:
  virtual const std::string& GetModule() = 0;
  virtual const std::string& GetName() = 0;
};

} // namespace KW

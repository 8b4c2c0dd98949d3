// One named time span of an animation description, with its own repeat count.
#pragma once

#include "core/object/CRefCount.h"

namespace KW {

class INamedPart : public CRefCount {
public:
  virtual float GetStart() = 0;
  virtual float GetEnd() = 0;
  virtual int GetRepeats() = 0;
  virtual const char* GetName() = 0;
};

} // namespace KW

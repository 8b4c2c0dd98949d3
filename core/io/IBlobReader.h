// A whole resource read through the engine's loader (pack first, then disk), handed out as an input stream.
#pragma once

#include "core/io/CInputStream.h"
#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <string>

namespace KW {

class IBlobReader : public CRefCount {
public:
  // Loads the named resource whole; false (and nothing to read) when it is missing.
  virtual bool Open(const std::string& name) = 0;
  // The reading half of the same object.
  virtual CInputStream& Stream() = 0;
};

} // namespace KW

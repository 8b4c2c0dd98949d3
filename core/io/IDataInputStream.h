// A binary input file on the file system; it closes when its last holder lets go.
#pragma once

#include "core/io/CInputStream.h"
#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <string>

namespace KW {

class IDataInputStream : public CRefCount {
public:
  virtual bool Open(const std::wstring& path) = 0;
  // The reading half of the same object.
  virtual CInputStream& Stream() = 0;
};

} // namespace KW

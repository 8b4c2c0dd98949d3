// A binary output file on the file system. The file on disk changes only when Close succeeds.
#pragma once

#include "core/io/COutputStream.h"
#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <string>

namespace KW {

class IDataOutputStream : public CRefCount {
public:
  // Finishes the file; false when anything written since Open failed, in which case the old file stays.
  virtual bool Close() = 0;
  virtual bool Open(const std::wstring& path) = 0;
  // The writing half of the same object.
  virtual COutputStream& Stream() = 0;
};

} // namespace KW

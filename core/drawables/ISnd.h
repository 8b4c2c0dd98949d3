// A sound the engine can play: the holder of one engine stream.
#pragma once

#include "core/object/CRefCount.h"
#include "platform/hgeTypes.h"

namespace KW {

class ISnd : public CRefCount {
public:
  // The engine stream, 0 when the sound's file was not found.
  virtual HSTREAM GetHandle() = 0;
};

} // namespace KW

// The description of one child of an animation; it creates the runtime child.
#pragma once

#include "core/animation/IObjectAnimation.h"
#include "core/animation/TParam.h"
#include "core/object/CContainerRef.h"

namespace KW {

class IObjectData : public CRefCount {
public:
  // A new runtime child already given this data.
  virtual TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CreateObject() = 0;
  virtual const std::string& GetName() = 0;
  virtual TKeyListHolder<TIDResourceKey> GetIDResourceKeys() = 0;
};

} // namespace KW

// The read-only description of one animation: its name, named parts and the object data of its children.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/animation/INamedPart.h"

namespace KW {

class IObjectData;

class IAnimationData : public CRefCount {
public:
  // A new animation object given this data, in no scene yet.
  virtual CAnimationHandle CreateAnimation() = 0;
  virtual const char* GetName() = 0;
  // The first part of that exact name, or empty.
  virtual THolder<INamedPart> FindNamedPart(const char* name) = 0;
  virtual THolder<IObjectData> GetObjectData(int index) = 0;
  virtual int GetObjectDataCount() = 0;
};

} // namespace KW

// A drawable that holds whole animations inside itself (its substitutions) and is their parent transform.
#pragma once

#include "core/animation/IAnimation.h"

namespace KW {

class ISubstitutedContainer : public virtual IBase {
public:
  virtual bool AddSubstitution(const std::string& module, const std::string& name) = 0;
  virtual void Detach() = 0;
  // Empty when the index is negative or beyond the list.
  virtual CAnimationHandle GetSubstitution(int index) = 0;
  virtual CAnimationHandle FindSubstitution(const std::string& name) = 0;
  virtual CTransform& GetWorldTransform() = 0;
  virtual bool RemoveSubstitution(const std::string& name) = 0;
};

} // namespace KW

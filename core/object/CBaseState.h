// A state object of a small state machine: entered with its owner, then updated once per frame.
#pragma once

#include "core/object/CRefCount.h"

namespace KW {

template <class T> class CBaseState : public CRefCount {
public:
  explicit CBaseState(int id) : id(id) {}

  // Remembers the owner; false would refuse the change of state.
  virtual bool Enter(T* owner) {
    this->owner = owner;
    return true;
  }
  // True while the state stays, false once it handed over to another.
  virtual bool Update(const float& dt) = 0;

  int GetId() const { return id; }

protected:
  int id;
  T* owner = nullptr; // the owner keeps the state, not the other way round
};

} // namespace KW

// QueryInterface from a table of the ids an object offers and the matching interface pointers.
#pragma once

#include "core/object/CRefCount.h"

#include <initializer_list>
#include <utility>

namespace KW {

// Stores the pointer of the id and adds a reference to `self`; null and false for an id not in the table.
inline bool AnswerInterface(CRefCount& self, int id, void** out, std::initializer_list<std::pair<int, void*>> table) {
  for (const auto& [offered, pointer] : table) {
    if (offered != id) continue;
    *out = pointer;
    self.CRefCount::AddRef();
    return true;
  }
  *out = nullptr;
  return false;
}

} // namespace KW

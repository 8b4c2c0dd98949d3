// A reference-counted container, so that key lists are stored once and shared by every drawable that plays them.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <utility>
#include <vector>

namespace KW {

template <class C> class CContainerRef : public CRefCount, public C {
public:
  using C::C;
  CContainerRef() = default;
};

// A key list: a shared vector of records of one kind.
template <class K> using TKeyList = CContainerRef<std::vector<K>>;
template <class K> using TKeyListHolder = THolder<TKeyList<K>>;

// A new, empty list already held once.
template <class K> TKeyListHolder<K> CreateKeyList() { return TKeyListHolder<K>(new TKeyList<K>()); }

} // namespace KW

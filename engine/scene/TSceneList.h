// A list of handles that stays consistent while it is walked and its callbacks add or remove entries.
#pragma once

#include <cstddef>
#include <list>

namespace KW::HGENS {

template <class Handle> class TSceneList {
public:
  struct Entry {
    Handle handle;
    bool removed = false;
  };

  void Append(const Handle& handle) { entries.push_back(Entry{handle, false}); }

  // Removes every entry holding this object (all copies). While the list is walked the entries are only
  // marked; they are erased once the outermost walk is over.
  template <class T> void RemoveAll(const T* object) {
    for (auto it = entries.begin(); it != entries.end();) {
      if (it->removed || static_cast<const void*>(it->handle.Get()) != static_cast<const void*>(object)) {
        ++it;
      } else if (walking > 0) {
        MarkRemoved(*it);
        ++it;
      } else {
        it = entries.erase(it);
      }
    }
  }
  void MarkRemoved(Entry& e) {
    e.removed = true;
    hasRemoved = true;
  }

  // Calls f(handle, entry) for every live entry in order, entries appended meanwhile included. The handle is a
  // copy, so an object stays alive through its own callback even when the callback removes it.
  template <class F> void ForEach(F&& f) {
    ++walking;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->removed) continue;
      Handle keep = it->handle;
      f(keep, *it);
    }
    if (--walking == 0 && hasRemoved) Purge();
  }

  bool Walking() const { return walking > 0; }
  std::size_t Size() const {
    std::size_t n = 0;
    for (const Entry& e : entries)
      if (!e.removed) ++n;
    return n;
  }
  std::list<Entry>& Entries() { return entries; }
  void Purge() {
    entries.remove_if([](const Entry& e) { return e.removed; });
    hasRemoved = false;
  }

private:
  std::list<Entry> entries;
  int walking = 0;
  bool hasRemoved = false;
};

} // namespace KW::HGENS

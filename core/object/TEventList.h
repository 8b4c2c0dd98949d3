// An event: an insertion-ordered list of delegates, fired in order.
//
// A delegate appended while the list fires runs in the same firing unless the last delegate appended it.
// Delegates may unsubscribe themselves or others while the list fires: removed entries are skipped and
// erased once the outermost firing is over.
#pragma once

#include "core/object/TDelegate.h"

#include <list>

namespace KW {

template <class D> class TEventList {
public:
  using Holder = THolder<D>;

  // An empty holder is not subscribed: there would be nothing to call.
  void Subscribe(const Holder& delegate) {
    if (delegate) entries.push_back(Entry{delegate, false});
  }
  void operator+=(const Holder& delegate) { Subscribe(delegate); }

  // Removes the first entry equal to the given delegate; false when none matches.
  bool Remove(const Holder& delegate) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->removed || !it->delegate->IsEqual(delegate)) continue;
      if (firing > 0) {
        it->removed = true;
        hasRemoved = true;
      } else {
        entries.erase(it);
      }
      return true;
    }
    return false;
  }

  bool Empty() const {
    for (const auto& e : entries)
      if (!e.removed) return false;
    return true;
  }
  std::size_t Size() const {
    std::size_t n = 0;
    for (const auto& e : entries)
      if (!e.removed) ++n;
    return n;
  }
  void Clear() {
    if (firing > 0) {
      for (auto& e : entries) e.removed = true;
      hasRemoved = true;
    } else {
      entries.clear();
    }
  }

  template <class... Args> void Call(Args... args) {
    if (Empty()) return;
    ++firing;
    auto it = entries.begin();
    bool reachedLast = false;
    while (true) {
      while (it != entries.end() && it->removed) ++it;
      if (it == entries.end()) break;
      if (it == LastLive()) {
        reachedLast = true;
        break;
      }
      Holder keep = it->delegate; // a delegate that unsubscribes itself stays alive for its call
      keep->Invoke(args...);
      ++it;
    }
    if (reachedLast) {
      auto last = LastLive();
      if (last != entries.end()) {
        Holder keep = last->delegate;
        keep->Invoke(args...);
      }
    }
    if (--firing == 0 && hasRemoved) Purge();
  }

private:
  struct Entry {
    Holder delegate;
    bool removed;
  };

  typename std::list<Entry>::iterator LastLive() {
    for (auto it = entries.end(); it != entries.begin();) {
      --it;
      if (!it->removed) return it;
    }
    return entries.end();
  }
  void Purge() {
    entries.remove_if([](const Entry& e) { return e.removed; });
    hasRemoved = false;
  }

  std::list<Entry> entries;
  int firing = 0;
  bool hasRemoved = false;
};

// The firing loop.
template <class D, class A> void CallDelegates(TEventList<D>& list, A arg) { list.Call(arg); }
template <class D> void CallDelegates(TEventList<D>& list) { list.Call(); }
// Fires a list whose argument is a handle; the argument is held for the whole firing.
template <class D, class A> void FireEvent(TEventList<D>& list, A arg) { CallDelegates(list, arg); }
template <class D> bool RemoveDelegate(TEventList<D>& list, const THolder<D>& delegate) {
  return list.Remove(delegate);
}

} // namespace KW

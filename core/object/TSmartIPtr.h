// The owning handle for IBase-family interfaces: every copy or conversion asks QueryInterface for the id.
#pragma once

#include "core/object/IBase.h"

#include <cstddef>

namespace KW {

template <class I, int ID> class TSmartIPtr {
public:
  TSmartIPtr() = default;
  TSmartIPtr(std::nullptr_t) {}
  // From a raw interface pointer of any IBase-family type.
  template <class U> TSmartIPtr(U* src) { Query(src); }
  TSmartIPtr(const TSmartIPtr& o) { Query(o.ptr); }
  template <class J, int JD> TSmartIPtr(const TSmartIPtr<J, JD>& o) { Query(o.Get()); }
  ~TSmartIPtr() { Reset(); }

  TSmartIPtr& operator=(const TSmartIPtr& o) { return Assign(o.ptr); }
  template <class J, int JD> TSmartIPtr& operator=(const TSmartIPtr<J, JD>& o) { return Assign(o.Get()); }
  template <class U> TSmartIPtr& operator=(U* src) { return Assign(src); }
  TSmartIPtr& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // Clears the handle first, then releases the old object.
  void Reset() {
    I* old = ptr;
    ptr = nullptr;
    if (old) AsBase(old)->Release();
  }

  I* Get() const { return ptr; }
  I* operator->() const { return ptr; }
  I& operator*() const { return *ptr; }
  explicit operator bool() const { return ptr != nullptr; }
  bool operator!() const { return ptr == nullptr; }
  template <class J, int JD> bool operator==(const TSmartIPtr<J, JD>& o) const {
    return static_cast<const void*>(ptr) == static_cast<const void*>(o.Get());
  }
  bool operator==(std::nullptr_t) const { return ptr == nullptr; }

  // Takes over a reference the caller already owns (a query result).
  static TSmartIPtr Adopt(I* p) {
    TSmartIPtr h;
    h.ptr = p;
    return h;
  }

private:
  template <class U> static IBase* AsBase(U* p) { return static_cast<IBase*>(p); }

  template <class U> void Query(U* src) {
    ptr = nullptr;
    if (!src) return;
    void* out = nullptr;
    if (AsBase(src)->QueryInterface(ID, &out)) ptr = static_cast<I*>(out);
  }
  // Remember the old pointer, clear, query the source, and only then release the old object.
  template <class U> TSmartIPtr& Assign(U* src) {
    I* old = ptr;
    ptr = nullptr;
    Query(src);
    if (old) AsBase(old)->Release();
    return *this;
  }

  I* ptr = nullptr;
};

} // namespace KW

// The owning handle for CRefCount-based objects.
#pragma once

#include <cstddef>
#include <utility>

namespace KW {

template <class T> class THolder {
public:
  THolder() = default;
  THolder(std::nullptr_t) {}
  THolder(T* p) : ptr(p) {
    if (ptr) ptr->AddRef();
  }
  THolder(const THolder& o) : ptr(o.ptr) {
    if (ptr) ptr->AddRef();
  }
  template <class U> THolder(const THolder<U>& o) : ptr(o.Get()) {
    if (ptr) ptr->AddRef();
  }
  THolder(THolder&& o) noexcept : ptr(o.ptr) { o.ptr = nullptr; }
  ~THolder() {
    if (ptr) ptr->Release();
  }

  // AddRef the source first, so that self-assignment is safe.
  THolder& operator=(const THolder& o) {
    T* p = o.ptr;
    if (p) p->AddRef();
    T* old = ptr;
    ptr = p;
    if (old) old->Release();
    return *this;
  }
  THolder& operator=(THolder&& o) noexcept {
    if (this != &o) {
      T* old = ptr;
      ptr = o.ptr;
      o.ptr = nullptr;
      if (old) old->Release();
    }
    return *this;
  }
  THolder& operator=(T* p) { return *this = THolder(p); }

  // Empties the handle before releasing, so a destructor reaching back through it sees null.
  void Reset() {
    T* old = ptr;
    ptr = nullptr;
    if (old) old->Release();
  }

  T* Get() const { return ptr; }
  T* operator->() const { return ptr; }
  T& operator*() const { return *ptr; }
  explicit operator bool() const { return ptr != nullptr; }
  bool operator!() const { return ptr == nullptr; }
  bool operator==(const THolder& o) const { return ptr == o.ptr; }
  bool operator==(const T* p) const { return ptr == p; }
  bool operator==(std::nullptr_t) const { return ptr == nullptr; }

  // Hands out the pointer without its reference; the caller now owns one.
  T* Detach() {
    T* p = ptr;
    ptr = nullptr;
    return p;
  }
  // Takes over a reference the caller already owns.
  static THolder Adopt(T* p) {
    THolder h;
    h.ptr = p;
    return h;
  }

private:
  T* ptr = nullptr;
};

// The factory convention: a new object (count 0) returned already held (count 1).
template <class T, class... Args> THolder<T> MakeHolder(Args&&... args) {
  return THolder<T>(new T(std::forward<Args>(args)...));
}

} // namespace KW

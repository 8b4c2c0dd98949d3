// Reference-counted callables bound to an object's method or to a free function.
//
// One template serves every arity; IDelegate0/1/3 and the concrete delegates are the names the game uses.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <cstddef>
#include <cstring>

namespace KW {

// Callers hold and compare delegates through this type without knowing the bound class. R only has
// to match the target's signature: Invoke returns nothing, so the target's result is dropped.
template <class R, class... Args> class IDelegate : public CRefCount {
public:
  virtual void Invoke(Args... args) = 0;
  // True when the other delegate targets the same object and the same function.
  virtual bool IsEqual(THolder<IDelegate> other) = 0;
  virtual void* GetObject() const = 0; // null for a free function
  virtual const void* GetFunction() const = 0;
  virtual std::size_t GetFunctionSize() const = 0;

protected:
  // Equality means the same object address and the same bytes of the stored function pointer. The
  // size is compared before memcmp, which would otherwise read past the shorter of two pointers of
  // different kinds. An empty holder equals nothing.
  bool SameTarget(const THolder<IDelegate>& other, void* object, const void* fn, std::size_t size) const {
    return other && other->GetObject() == object && other->GetFunctionSize() == size &&
           std::memcmp(other->GetFunction(), fn, size) == 0;
  }
};

template <class R> using IDelegate0 = IDelegate<R>;
template <class R, class A> using IDelegate1 = IDelegate<R, A>;
template <class R, class A, class B, class C> using IDelegate3 = IDelegate<R, A, B, C>;

template <class C, class R, class... Args> class CMethodDelegate : public IDelegate<R, Args...> {
public:
  using Method = R (C::*)(Args...);
  CMethodDelegate(C* obj, Method m) : object(obj), method(m) {}

  void Invoke(Args... args) override { (object->*method)(args...); }
  bool IsEqual(THolder<IDelegate<R, Args...>> other) override {
    return this->SameTarget(other, GetObject(), &method, sizeof(method));
  }
  void* GetObject() const override { return static_cast<void*>(object); }
  // Points into this delegate, so the address is good only while the delegate lives.
  const void* GetFunction() const override { return &method; }
  std::size_t GetFunctionSize() const override { return sizeof(method); }

private:
  // A plain pointer that adds no reference: the object must outlive every Invoke, or its owner has
  // to unsubscribe the delegate first.
  C* object;
  Method method;
};

template <class C, class R> using CMethodDelegate0 = CMethodDelegate<C, R>;
template <class C, class R, class A> using CMethodDelegate1 = CMethodDelegate<C, R, A>;
// The third argument type is D because C already names the class.
template <class C, class R, class A, class B, class D> using CMethodDelegate3 = CMethodDelegate<C, R, A, B, D>;

template <class R, class... Args> class CStaticDelegate : public IDelegate<R, Args...> {
public:
  using Function = R (*)(Args...);
  explicit CStaticDelegate(Function f) : function(f) {}

  void Invoke(Args... args) override { function(args...); }
  bool IsEqual(THolder<IDelegate<R, Args...>> other) override {
    // The null object matches what GetObject returns here, so two delegates made separately from
    // one function compare equal.
    return this->SameTarget(other, nullptr, &function, sizeof(function));
  }
  void* GetObject() const override { return nullptr; }
  const void* GetFunction() const override { return &function; }
  std::size_t GetFunctionSize() const override { return sizeof(function); }

private:
  Function function;
};

template <class R, class A> using CStaticDelegate1 = CStaticDelegate<R, A>;
template <class R, class A, class B, class C> using CStaticDelegate3 = CStaticDelegate<R, A, B, C>;

// A new delegate, already held once.
template <class C, class R, class... Args>
THolder<IDelegate<R, Args...>> CreateDelegate(C* object, R (C::*method)(Args...)) {
  // The delegate starts with count 0 and the holder raises it to 1, so dropping the last holder
  // deletes it. Since two delegates for the same object and method are equal, a caller can
  // unsubscribe with a newly created one instead of keeping the first.
  return THolder<IDelegate<R, Args...>>(new CMethodDelegate<C, R, Args...>(object, method));
}
template <class R, class... Args> THolder<IDelegate<R, Args...>> CreateDelegate(R (*function)(Args...)) {
  return THolder<IDelegate<R, Args...>>(new CStaticDelegate<R, Args...>(function));
}

} // namespace KW

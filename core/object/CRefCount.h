// The reference-counted base of nearly every object. Single-threaded: the count is a plain int.
#pragma once

namespace KW {

class CRefCount {
public:
  CRefCount() = default;
  CRefCount(const CRefCount&) : count(0) {}
  CRefCount& operator=(const CRefCount&) { return *this; }
  virtual ~CRefCount() = default;

  virtual int AddRef() { return ++count; }
  virtual int Release() {
    if (--count == 0) {
      delete this;
      return 0;
    }
    return count;
  }
  int GetRefCount() const { return count; }

private:
  int count = 0;
};

} // namespace KW

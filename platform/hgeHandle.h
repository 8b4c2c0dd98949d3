// A scoped engine reference: hgeCreate on construction, Release on destruction.
#pragma once

#include "platform/HGE.h"

class hgeHandle {
public:
  hgeHandle() : hge(hgeCreate(HGE_VERSION)) {}
  ~hgeHandle() {
    if (hge) hge->Release();
  }
  hgeHandle(const hgeHandle&) = delete;
  hgeHandle& operator=(const hgeHandle&) = delete;

  HGE* operator->() const { return hge; }
  HGE* get() const { return hge; }
  explicit operator bool() const { return hge != nullptr; }

private:
  HGE* hge;
};

// The mouse position of the current frame, in logical pixels.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

namespace KW {

class CMouse : public CRefCount {
public:
  // The process-wide mouse, created on first use and kept until exit.
  static CMouse* GetInstance();

  // Truncated toward zero; not clamped to the window, so it can be negative or beyond the screen.
  int x = 0;
  int y = 0;
  // The same position before truncation.
  float fx = 0.f;
  float fy = 0.f;
};

THolder<CMouse> GetMouse();

} // namespace KW

// The process-wide mouse.
#include "core/input/CMouse.h"

namespace KW {

CMouse* CMouse::GetInstance() {
  static THolder<CMouse> instance(new CMouse);
  return instance.Get();
}

THolder<CMouse> GetMouse() { return THolder<CMouse>(CMouse::GetInstance()); }

} // namespace KW

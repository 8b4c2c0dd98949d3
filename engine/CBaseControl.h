// The base of every GUI control, as far as the screen that owns it drives it.
#pragma once

#include "core/CRefCount.h"
#include "core/THolder.h"

#include <string>

namespace KW {
class IScreen;
}

namespace KW::HGENS {

class CBaseControl : public CRefCount {
public:
  // Binds the control to its layout element on the screen.
  virtual void Load(const std::string& name, THolder<IScreen> screen) = 0;
  virtual void Unload() = 0;
  // Once per idle frame; false when the control changed state.
  virtual bool Process(float& dt) = 0;
  virtual void OnLoaded(THolder<CBaseControl> control, THolder<IScreen> screen) = 0;
  // Recomputes the hit rectangle (at the start of each idle step).
  virtual void UpdateBounds() = 0;
  virtual const std::string& GetName() const = 0;
};

} // namespace KW::HGENS

// A bank of random oscillators that makes a drawable's rotation or position wobble.
#pragma once

#include "core/drawables/CParamModifierData.h"
#include "core/object/CContainerRef.h"
#include "core/object/CRefCount.h"

namespace KW {

// Parameter ids of the records.
enum : int { PARAM_ROTATION = 1, PARAM_OFFSET_X = 2, PARAM_OFFSET_Y = 3 };

class IParamModifier : public CRefCount {
public:
  // Advances by `dt` seconds; always true.
  virtual bool Update(float dt) = 0;
  // The value of the first record with that parameter id; 0 when none has it.
  virtual float GetValue(int parameter) = 0;
  // Takes the records and rebuilds the oscillators with new random periods.
  virtual void SetData(const TKeyListHolder<CParamModifierData>& records) = 0;
};

} // namespace KW

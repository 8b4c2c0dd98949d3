// The description of a clipping child.
#pragma once

#include "core/animation/IObjectData.h"
#include "core/drawables/CParamModifierData.h"

namespace KW {

// Describes a child that has offset, layer, hotspot and scale keys but no colour, blend, opacity
// or rotation keys; oscillations come as separate records.
class IClippingObjectData : public IObjectData {
public:
  virtual TKeyListHolder<TOffsetKey> GetOffsetKeys() = 0;
  virtual TKeyListHolder<TLayerKey> GetLayerKeys() = 0;
  virtual TKeyListHolder<THotspotKey> GetHotspotKeys() = 0;
  virtual TKeyListHolder<TScaleKey> GetScaleKeys() = 0;
  virtual TKeyListHolder<CParamModifierData> GetParamModifierData() = 0;
};

} // namespace KW

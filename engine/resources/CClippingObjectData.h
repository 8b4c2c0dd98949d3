// The description of a clipping child: a rectangle placed, layered and scaled by its keys.
#pragma once

#include "core/drawables/IClippingObjectData.h"
#include "engine/resources/CObjectData.h"

namespace KW::HGENS {

// Holds the key lists that describe a clipping and makes its runtime child. CreateObject uses
// MakeChild to build a CClipping and give it this object as its data, so the child reads its keys
// from here through the interface getters.
class CClippingObjectData : public TObjectData<IClippingObjectData> {
public:
  CClippingObjectData() : TObjectData(std::string()) {} // clippings carry no element name

  TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CreateObject() override;
  TKeyListHolder<TOffsetKey> GetOffsetKeys() override { return offsetKeys; }
  TKeyListHolder<TLayerKey> GetLayerKeys() override { return layerKeys; }
  TKeyListHolder<THotspotKey> GetHotspotKeys() override { return hotspotKeys; }
  TKeyListHolder<TScaleKey> GetScaleKeys() override { return scaleKeys; }
  TKeyListHolder<CParamModifierData> GetParamModifierData() override { return paramModifiers; }

private:
  // The lists are made during construction, before a getter can be called. The class has no method
  // for adding keys, so the getters are the way to reach them.
  TKeyListHolder<TOffsetKey> offsetKeys = CreateKeyList<TOffsetKey>();
  TKeyListHolder<TLayerKey> layerKeys = CreateKeyList<TLayerKey>();
  TKeyListHolder<THotspotKey> hotspotKeys = CreateKeyList<THotspotKey>();
  TKeyListHolder<TScaleKey> scaleKeys = CreateKeyList<TScaleKey>();
  TKeyListHolder<CParamModifierData> paramModifiers = CreateKeyList<CParamModifierData>();
};

} // namespace KW::HGENS

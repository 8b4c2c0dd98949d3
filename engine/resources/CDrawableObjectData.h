// The description of a drawable child (sprite or text): its key lists, substitutions, commands and modifiers.
#pragma once

#include "core/drawables/IDrawableObjectData.h"
#include "engine/resources/CObjectData.h"

#include <vector>

namespace KW::HGENS {

// Keeps what sprite and text children have in common: one key list per animated property, plus an
// indexed table of substitutions. The key lists are reached through getters, while substitutions
// are added, removed and looked up by position. CreateObject is not overridden here, so a derived
// kind has to supply its own runtime child, for which TObjectData offers MakeChild.
class CDrawableObjectData : public TObjectData<IDrawableObjectData> {
public:
  using TObjectData::TObjectData;

  // An index outside the table gives an empty holder, so callers must test the result.
  THolder<ISubstAnimationDescription> GetSubstitution(int index) override;
  int GetSubstitutionCount() override { return static_cast<int>(substitutions.size()); }
  TKeyListHolder<TColorKey> GetColorKeys() override { return colorKeys; }
  TKeyListHolder<TBlendKey> GetBlendKeys() override { return blendKeys; }
  TKeyListHolder<TFlipKey> GetFlipKeys() override { return flipKeys; }
  TKeyListHolder<THotspotKey> GetHotspotKeys() override { return hotspotKeys; }
  TKeyListHolder<TOffsetKey> GetOffsetKeys() override { return offsetKeys; }
  TKeyListHolder<TLayerKey> GetLayerKeys() override { return layerKeys; }
  TKeyListHolder<TOpaqueKey> GetOpaqueKeys() override { return opaqueKeys; }
  TKeyListHolder<TRotateKey> GetRotateKeys() override { return rotateKeys; }
  TKeyListHolder<TScaleKey> GetScaleKeys() override { return scaleKeys; }
  TKeyListHolder<CParamModifierData> GetParamModifierData() override { return paramModifiers; }
  TKeyListHolder<CCommandSubstAnimation> GetCommandSubstKeys() override { return commandSubst; }

  void AddSubstitution(const THolder<ISubstAnimationDescription>& substitution) { substitutions.push_back(substitution); }
  // Later entries move down by one: after removing index 1 of 4, the old index 2 answers to 1.
  // Indexes kept from before must be adjusted; one outside the table is ignored.
  void RemoveSubstitution(int index) {
    if (index >= 0 && index < GetSubstitutionCount()) substitutions.erase(substitutions.begin() + index);
  }

private:
  std::vector<THolder<ISubstAnimationDescription>> substitutions;
  // Unlike the substitution table, which starts empty, these lists are each created together with
  // the object.
  TKeyListHolder<TColorKey> colorKeys = CreateKeyList<TColorKey>();
  TKeyListHolder<TBlendKey> blendKeys = CreateKeyList<TBlendKey>();
  TKeyListHolder<TFlipKey> flipKeys = CreateKeyList<TFlipKey>();
  TKeyListHolder<THotspotKey> hotspotKeys = CreateKeyList<THotspotKey>();
  TKeyListHolder<TOffsetKey> offsetKeys = CreateKeyList<TOffsetKey>();
  TKeyListHolder<TLayerKey> layerKeys = CreateKeyList<TLayerKey>();
  TKeyListHolder<TOpaqueKey> opaqueKeys = CreateKeyList<TOpaqueKey>();
  TKeyListHolder<TRotateKey> rotateKeys = CreateKeyList<TRotateKey>();
  TKeyListHolder<TScaleKey> scaleKeys = CreateKeyList<TScaleKey>();
  TKeyListHolder<CCommandSubstAnimation> commandSubst = CreateKeyList<CCommandSubstAnimation>();
  TKeyListHolder<CParamModifierData> paramModifiers = CreateKeyList<CParamModifierData>();
};

} // namespace KW::HGENS

// The description of a drawable child (sprite or text): its key lists, substitutions and commands.
#pragma once

#include "core/animation/CCommandSubstAnimation.h"
#include "core/animation/IObjectData.h"
#include "core/animation/ISubstAnimationDescription.h"
#include "core/drawables/CParamModifierData.h"

namespace KW {

// Supplies the key lists and substitution descriptions that CDrawableAbstract takes as its object
// data. Substitutions are fetched one at a time by index, with a separate count to bound the loop.
class IDrawableObjectData : public IObjectData {
public:
  virtual THolder<ISubstAnimationDescription> GetSubstitution(int index) = 0;
  virtual int GetSubstitutionCount() = 0;
  virtual TKeyListHolder<TColorKey> GetColorKeys() = 0;
  virtual TKeyListHolder<TBlendKey> GetBlendKeys() = 0;
  // CDrawableAbstract has no flip track, so a derived class that flips has to read these itself.
  virtual TKeyListHolder<TFlipKey> GetFlipKeys() = 0;
  virtual TKeyListHolder<THotspotKey> GetHotspotKeys() = 0;
  virtual TKeyListHolder<TOffsetKey> GetOffsetKeys() = 0;
  virtual TKeyListHolder<TLayerKey> GetLayerKeys() = 0;
  virtual TKeyListHolder<TOpaqueKey> GetOpaqueKeys() = 0;
  virtual TKeyListHolder<TRotateKey> GetRotateKeys() = 0;
  virtual TKeyListHolder<TScaleKey> GetScaleKeys() = 0;
  virtual TKeyListHolder<CParamModifierData> GetParamModifierData() = 0;
  // The record type differs from the TCommandSubstKey of the drawable's command track.
  virtual TKeyListHolder<CCommandSubstAnimation> GetCommandSubstKeys() = 0;
};

} // namespace KW

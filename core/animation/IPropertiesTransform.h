// The tracks that place a drawable: its transform is built from these each update (null when not run).
#pragma once

#include "core/animation/TParamTrack.h"
#include "core/object/IBase.h"

namespace KW {

class IPropertiesTransform : public virtual IBase {
public:
  virtual const COffsetTrack* GetOffsetTrack() const = 0;
  virtual const CHotspotTrack* GetHotspotTrack() const = 0;
  // There is no skew track.
  virtual const void* GetSkewTrack() const { return nullptr; }
  virtual const CLayerTrack* GetLayerTrack() const = 0;
  virtual const COpaqueTrack* GetOpaqueTrack() const = 0;
  virtual const CRotateTrack* GetRotateTrack() const = 0;
  virtual const CScaleTrack* GetScaleTrack() const = 0;
};

} // namespace KW

// A transition effect: may take over the start of the frame's scene and lays an overlay over the screen.
#pragma once

#include "core/object/CRefCount.h"

namespace KW::HGENS {

class IGfxEffect : public CRefCount {
public:
  virtual void BeginRender() = 0;
  virtual void RenderOverlay() = 0;
  virtual bool IsFinished() = 0;
  virtual void Update(float* dt) = 0;
};

} // namespace KW::HGENS

// The custom mouse cursor: an animation outside any scene that follows the mouse and is drawn over everything.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <string>

namespace KW::HGENS {

class CCustomCursor : public CRefCount {
public:
  // The one cursor, created on first use.
  static THolder<CCustomCursor> GetInstance();

  // Shows the animation data named "module.name" in place of the system cursor; an unknown name brings the
  // system cursor back.
  void Set(const std::string& name);
  // Back to the system cursor.
  void Reset();
  // Empty while the system cursor shows.
  CAnimationHandle GetAnimation() { return animation; }
  void Update(float ms);
  void Render();

private:
  void Drop();
  static void RefreshSystemCursor();

  CAnimationHandle animation;
};

} // namespace KW::HGENS

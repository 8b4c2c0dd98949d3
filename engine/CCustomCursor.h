// The custom mouse cursor: an animation that follows the mouse and is drawn over everything.
#pragma once

#include "core/CRefCount.h"
#include "core/THolder.h"

#include <string>

namespace KW::HGENS {

class CCustomCursor : public CRefCount {
public:
  static THolder<CCustomCursor> GetInstance();

  // The animation data named "module.name"; an unknown name brings the system cursor back.
  void Set(const std::string& name);
  void Reset();
  bool IsSet() const;
  void Update(float ms);
  void Render();
};

} // namespace KW::HGENS

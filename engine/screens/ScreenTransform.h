// The global screen transform every frame begins with; the shell divides the mouse position by its scales.
#pragma once

namespace KW::HGENS {

struct SScreenTransform {
  float x = 0.f, y = 0.f, dx = 0.f, dy = 0.f, rotation = 0.f, hscale = 1.f, vscale = 1.f;
};

// The one process-wide transform; nothing changes it.
SScreenTransform& GetScreenTransform();

} // namespace KW::HGENS

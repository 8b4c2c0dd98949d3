// Fuzzes the particle file: any bytes are read as a ".psi" record, then fired, stepped, moved and drawn.
#include "platform/hgeParticleSystem.h"
#include "platform/hgeSprite.h"
#include "tests/support/FakeHGE.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeHGE hge;
  hge.AddFile("Particle\\1.psi", std::string(reinterpret_cast<const char*>(data), size));
  hgeSprite sprite(0, 0, 0, 8, 8);
  hgeParticleSystem ps("Particle\\1.psi", &sprite, 50);
  ps.Fire();
  for (int frame = 0; frame < 30; ++frame) {
    ps.MoveTo(static_cast<float>(frame * 7), 100.f, frame % 2 == 0);
    ps.Update(0.05f);
    ps.Render();
    hgeRect box;
    ps.GetBoundingBox(&box);
    hge.drawCalls.clear();
  }
  return 0;
}

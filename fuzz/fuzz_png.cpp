// Fuzzes PNG pictures through the engine's texture loader: the real SDL engine, offscreen, loads the bytes as a
// ".png" file, then the texture is locked, read and freed. Hangs and huge allocations count as failures.
#include "platform/sdl/CSdlEngine.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct Engine {
  Engine() {
    char pattern[] = "/tmp/tarnovia-fuzz-png-XXXXXX";
    folder = mkdtemp(pattern) ? pattern : "/tmp";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    engine = CSdlEngine::Create();
    engine->System_SetState(HGE_WINDOWED, true);
    engine->System_SetState(HGE_USESOUND, false);
    engine->System_SetState(HGE_SCREENWIDTH, 64);
    engine->System_SetState(HGE_SCREENHEIGHT, 64);
    if (!engine->System_Initiate()) std::abort();
    file = folder + "/picture.png";
  }
  std::string folder, file;
  std::unique_ptr<CSdlEngine> engine;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Engine* e = new Engine;
  std::ofstream(e->file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const HTEXTURE tex = e->engine->Texture_Load(e->file.c_str());
  if (!tex) return 0;
  const int w = e->engine->Texture_GetWidth(tex), h = e->engine->Texture_GetHeight(tex);
  if (w < 1 || h < 1 || w > 8192 || h > 8192) std::abort();
  if (const DWORD* pixels = e->engine->Texture_Lock(tex, true)) {
    volatile DWORD corner = pixels[static_cast<std::size_t>(w) * h - 1];
    (void)corner;
    e->engine->Texture_Unlock(tex);
  }
  e->engine->Texture_Free(tex);
  return 0;
}

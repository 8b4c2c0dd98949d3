// Start-up texture loading: every "Texture\<n>.png" of the built pack (or of the pack named by
// TARNOVIA_BENCH_PACK, to compare two packs) read from the zip, decoded and made a texture on the real engine.
#include "bench/HeadlessEngine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void BM_LoadPackTextures(benchmark::State& state) {
  std::unique_ptr<CSdlEngine> engine = StartHeadlessEngine();
  if (!engine) {
    state.SkipWithError("the engine did not start");
    return;
  }
  const char* chosen = std::getenv("TARNOVIA_BENCH_PACK");
  const std::string pack = chosen && *chosen ? chosen : std::string(TARNOVIA_GAME_DIR) + "/resource.dat";
  if (!engine->Resource_AttachPack(pack.c_str())) {
    state.SkipWithError("the pack is not built");
    return;
  }
  std::int64_t textures = 0;
  for (auto _ : state) {
    std::vector<HTEXTURE> loaded;
    for (int n = 0;; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "Texture\\%d.png", n);
      const HTEXTURE texture = engine->Texture_Load(name);
      if (!texture) break;
      loaded.push_back(texture);
    }
    textures = static_cast<std::int64_t>(loaded.size());
    for (HTEXTURE texture : loaded) engine->Texture_Free(texture);
  }
  state.counters["textures"] = static_cast<double>(textures);
  engine->System_Shutdown();
  hgeInstall(nullptr);
}

BENCHMARK(BM_LoadPackTextures)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

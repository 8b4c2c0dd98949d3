// Start-up resource loading: the pack's description script from its source (compiled, then saved as byte code)
// and from its byte code, each filling a fresh store and reading the text table.
#include "engine/resources/CResource.h"
#include "tests/support/FakeHGE.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadStaged(const std::string& name) {
  std::ifstream in(std::string(TARNOVIA_PACK_STAGE) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void LoadResources(benchmark::State& state, const char* file) {
  FakeHGE hge;
  const std::string script = ReadStaged(std::string("Animation/") + file);
  if (script.empty()) {
    state.SkipWithError("the pack is not built");
    return;
  }
  hge.AddFile(std::string("Animation\\") + file, script);
  for (auto _ : state) {
    KW::THolder<KW::HGENS::CResource> store = KW::HGENS::CResource::GetInstance();
    if (!store->LoadResources()) state.SkipWithError("the description did not load");
    store->Unload();
    hge.logLines.clear();
  }
}

void BM_LoadResourcesFromSource(benchmark::State& state) { LoadResources(state, "effects.as"); }
void BM_LoadResourcesFromByteCode(benchmark::State& state) { LoadResources(state, "effects.bs"); }

BENCHMARK(BM_LoadResourcesFromSource)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadResourcesFromByteCode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

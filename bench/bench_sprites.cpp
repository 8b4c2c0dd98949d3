// Sprite throughput on the software renderer: N hgeSprite quads per frame through our engine, beside the
// same quads sent straight to SDL_RenderGeometry, and the ratio of the two.
#include "platform/hgeSprite.h"
#include "bench/HeadlessEngine.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// Draws one list of coloured quads in two ways and compares the times. main puts the same disc
// pixels into an engine texture and into a texture of a second, plain SDL window, and bench hands
// both sets to the benchmark functions. Engine and Raw each get their list from Placements, which
// reseeds the generator, so for one N they draw the same quads. RatioReporter collects the medians
// as the runs are reported and prints the ratios at the end.
constexpr int kTexSize = 64;
constexpr float kSpriteSize = 32.f;
// ARGB, alpha in the top byte: 0xC0FF8080 is a light red at alpha 192.
constexpr DWORD kColors[] = {0xFFFFFFFF, 0xC0FF8080, 0xFF80FF80, 0x808080FF, 0xFFFFFF40};

struct Placement {
  float x, y;
  DWORD color;
};

// A soft disc: alpha falls off toward the edge, so every pixel is really blended.
std::vector<DWORD> DiscPixels() {
  std::vector<DWORD> px(kTexSize * kTexSize);
  for (int y = 0; y < kTexSize; ++y)
    for (int x = 0; x < kTexSize; ++x) {
      // 31.5 is the middle of the pixels 0 to 63, so the disc is symmetric.
      const float dx = (x - 31.5f) / 32.f, dy = (y - 31.5f) / 32.f;
      // The clamp matters in the corners, where the sum is about 1.94: a negative float can't be
      // converted to an unsigned value.
      const float a = std::max(0.f, 1.f - (dx * dx + dy * dy));
      px[y * kTexSize + x] = (static_cast<DWORD>(a * 255.f) << 24) | 0x00FFE0C0;
    }
  return px;
}

// Positions reach 779 and 579, so a 32-pixel quad may cross the right or bottom edge of the
// 800x600 picture.
std::vector<Placement> Placements(int n) {
  std::vector<Placement> out;
  std::srand(7);
  for (int i = 0; i < n; ++i)
    out.push_back({static_cast<float>(std::rand() % 780), static_cast<float>(std::rand() % 580),
                   kColors[i % std::size(kColors)]});
  return out;
}

// The engine side frees itself, the sprite before the engine; the raw SDL pointers own nothing, so
// main destroys them.
struct Bench {
  std::unique_ptr<CSdlEngine> engine;
  HTEXTURE tex = 0;
  std::unique_ptr<hgeSprite> sprite;
  SDL_Window* rawWindow = nullptr;
  SDL_Renderer* raw = nullptr;
  SDL_Texture* rawTex = nullptr;
};
Bench* bench = nullptr;

void Engine(benchmark::State& state) {
  const std::vector<Placement> where = Placements(static_cast<int>(state.range(0)));
  HGE* hge = bench->engine.get();
  hgeSprite& sprite = *bench->sprite;
  for (auto _ : state) {
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0xFF000000);
    for (const Placement& p : where) {
      sprite.SetColor(p.color);
      sprite.Render(p.x, p.y);
    }
    hge->Gfx_EndScene();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Raw(benchmark::State& state) {
  const std::vector<Placement> where = Placements(static_cast<int>(state.range(0)));
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Two triangles per quad that share a diagonal: quad 1 gives 4, 5, 6 and 4, 6, 7. The indices
  // depend on the count alone, so they are built once, outside the timed loop.
  for (int q = 0; q < static_cast<int>(where.size()); ++q)
    indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
  // 0.25 and 0.75, the same middle 32x32 pixels that the engine's sprite is cut from.
  const float u1 = 16.f / kTexSize, u2 = 48.f / kTexSize;
  for (auto _ : state) {
    // The vertices are rebuilt inside the timed loop, so the raw figure includes the cost of
    // filling them. clear keeps the memory for the next frame.
    vertices.clear();
    for (const Placement& p : where) {
      const SDL_Color c{static_cast<Uint8>(p.color >> 16), static_cast<Uint8>(p.color >> 8),
                        static_cast<Uint8>(p.color), static_cast<Uint8>(p.color >> 24)};
      const float x2 = p.x + kSpriteSize, y2 = p.y + kSpriteSize;
      vertices.push_back({{p.x, p.y}, c, {u1, u1}});
      vertices.push_back({{x2, p.y}, c, {u2, u1}});
      vertices.push_back({{x2, y2}, c, {u2, u2}});
      vertices.push_back({{p.x, y2}, c, {u1, u2}});
    }
    SDL_SetRenderDrawColor(bench->raw, 0, 0, 0, 255);
    SDL_RenderClear(bench->raw);
    SDL_RenderGeometry(bench->raw, bench->rawTex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderPresent(bench->raw);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Each N runs ours and the raw calls back to back, three times each, so a busy machine slows both alike.
void Register() {
  for (const int n : {1000, 3000, 10000}) {
    benchmark::RegisterBenchmark("Engine", Engine)->Arg(n)->Unit(benchmark::kMillisecond)->Repetitions(3);
    benchmark::RegisterBenchmark("Raw", Raw)->Arg(n)->Unit(benchmark::kMillisecond)->Repetitions(3);
  }
}

// The console report, then one line per N with the engine's median time over the raw median time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Three repetitions also yield single runs and other aggregates; the median is the one least
      // moved by a single slow run.
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name;
      const int n = std::atoi(run.run_name.args.c_str());
      (name == "Engine" ? engine : raw)[n] = run.GetAdjustedRealTime();
    }
  }
  // An N without a raw median, for example when a filter left Raw out, gets no line. 6 ms against
  // 4 ms prints a ratio of 1.50.
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [n, t] : engine)
      if (raw.count(n) && raw[n] > 0)
        std::printf("N=%d: engine %.3f ms, raw %.3f ms, ratio %.2f\n", n, t, raw[n], t / raw[n]);
  }

private:
  // Median times keyed by N, kept here because the results arrive in several ReportRuns calls.
  std::map<int, double> engine, raw;
};

} // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);

  Bench b;
  bench = &b;
  b.engine = StartHeadlessEngine();
  if (!b.engine) return 1;
  const std::vector<DWORD> pixels = DiscPixels();
  b.tex = b.engine->Texture_Create(kTexSize, kTexSize);
  DWORD* locked = b.engine->Texture_Lock(b.tex, false);
  if (!locked) return 1;
  // One straight copy, which relies on the locked rows lying exactly kTexSize pixels apart.
  std::copy(pixels.begin(), pixels.end(), locked);
  b.engine->Texture_Unlock(b.tex);
  b.sprite = std::make_unique<hgeSprite>(b.tex, 16.f, 16.f, kSpriteSize, kSpriteSize);

  b.rawWindow = SDL_CreateWindow("raw", 0, 0, 800, 600, 0);
  b.raw = b.rawWindow ? SDL_CreateRenderer(b.rawWindow, -1, 0) : nullptr;
  if (!b.raw) return 1;
  SDL_RenderSetLogicalSize(b.raw, 800, 600);
  b.rawTex = SDL_CreateTexture(b.raw, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTexSize, kTexSize);
  // The pitch is in bytes: 64 pixels of 4 bytes make 256.
  SDL_UpdateTexture(b.rawTex, nullptr, pixels.data(), kTexSize * 4);
  SDL_SetTextureBlendMode(b.rawTex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(b.rawTex, SDL_ScaleModeLinear);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  SDL_DestroyTexture(b.rawTex);
  SDL_DestroyRenderer(b.raw);
  SDL_DestroyWindow(b.rawWindow);
  b.sprite.reset();
  hgeInstall(nullptr);
  b.engine.reset();
  return 0;
}

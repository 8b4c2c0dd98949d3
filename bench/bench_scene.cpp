// A full scene on the software renderer: 2,000 sprites, 200 texts and 5 particle systems of 500 particles, each
// frame updated and drawn through the scene, with the built pack's art and fonts.
#include "bench/HeadlessEngine.h"
#include "core/input/CGameProperties.h"
#include "engine/resources/CParticleObjectData.h"
#include "engine/resources/CResource.h"
#include "engine/resources/CSpriteObjectData.h"
#include "engine/resources/CTextSpriteObjectData.h"
#include "engine/scene/CParticle.h"
#include "engine/scene/CScene.h"
#include "engine/text/CTextDescription.h"
#include "tests/support/SceneParts.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace KW;
using namespace KW::HGENS;

namespace {

// Builds one scene, then times a single update and draw of it again and again. main sets up the
// engine, the resources and the animations in that order, points bench at them and runs warm-up
// frames before the benchmark starts. In each measured iteration Scene calls System_Start, which
// runs FrameFunc once; that leaves its time in frameSeconds, and Scene reports this value instead
// of the wall time. The scene and its handles are taken down while the engine still exists.
constexpr int kSprites = 2000, kTexts = 200, kSystems = 5;
using SceneParts::Hold;
using SceneParts::SpriteId;

// Module "bench": "sprite" (a small turning, half-transparent 64x64 icon of the pack), "text" and "sparks"
// (particle file 2, with the same icon).
void Describe(CResource& store) {
  CModule& module = store.OpenModule("bench");
  {
    auto data = SceneParts::Data("sprite", 0);
    THolder<CSpriteObjectData> s(new CSpriteObjectData("_s"));
    Hold(s->GetIDResourceKeys(), SpriteId(store, "statistic_segmental"));
    Hold(s->GetHotspotKeys(), TPoint<float>{5000, 5000});
    Hold(s->GetScaleKeys(), TPoint<float>{0.5f, 0.5f});
    Hold(s->GetBlendKeys(), 2);
    Hold(s->GetColorKeys(), hgeColor(1, 1, 1, 1));
    Hold(s->GetOpaqueKeys(), 0.8f);
    // Two linear keys of half the length each fill the whole description, so the rotation keeps
    // changing while the part repeats.
    s->GetRotateKeys()->push_back(TRotateKey{0.f, KeyLinear, SceneParts::kLength / 2});
    s->GetRotateKeys()->push_back(TRotateKey{3.f, KeyLinear, SceneParts::kLength / 2});
    // A second holder made from the raw pointer relies on the reference count living in the object
    // itself, so both holders share it.
    data->AddObjectData(THolder<IObjectData>(s.Get()));
    module["sprite"] = THolder<IAnimationData>(data.Get());
  }
  {
    auto data = SceneParts::Data("text", 0);
    THolder<CTextSpriteObjectData> t(new CTextSpriteObjectData("_text"));
    const int font = SceneParts::FontId(store, "normal");
    Hold(t->GetIDResourceKeys(),
         store.AddTextDescription(THolder<ITextDescrition>(new CTextDescription("bench", font, 0, 0, 1, 0))));
    Hold(t->GetBlendKeys(), 2);
    Hold(t->GetColorKeys(), hgeColor(1, 1, 0.8f, 1));
    data->AddObjectData(THolder<IObjectData>(t.Get()));
    module["text"] = THolder<IAnimationData>(data.Get());
  }
  {
    auto data = SceneParts::Data("sparks", 0);
    THolder<CParticleObjectData> p(new CParticleObjectData());
    Hold(p->GetIDResourceKeys(), 2);
    Hold(p->GetSpriteIDKeys(), SpriteId(store, "statistic_segmental"));
    Hold(p->GetBlendKeys(), 1);
    Hold(p->GetParticleCommandKeys(), 1);
    data->AddObjectData(THolder<IObjectData>(p.Get()));
    module["sparks"] = THolder<IAnimationData>(data.Get());
  }
}

// Members die in reverse order: the handles go first, then the scene, and the engine last.
struct Bench {
  std::unique_ptr<CSdlEngine> engine;
  THolder<IScene> scene;
  std::vector<CAnimationHandle> animations;
};
Bench* bench = nullptr;

void Frame() {
  HGE* hge = bench->engine.get();
  // A fixed step, so the animation clocks advance equally per frame on a fast or a slow machine.
  float ms = 16.f;
  bench->scene->Update(&ms);
  hge->Gfx_BeginScene();
  hge->Gfx_Clear(0xFF000000);
  bench->scene->Render();
  hge->Gfx_EndScene();
}

// One engine frame per call: the engine waits out a 60 Hz frame (so particles and wobbles see a real frame
// time) and the frame function times only the scene's own work.
double frameSeconds = 0.0;
bool FrameFunc() {
  const auto start = std::chrono::steady_clock::now();
  Frame();
  frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // True ends the engine's loop after this frame; with false, System_Start would not return to
  // Scene.
  return true;
}

void Scene(benchmark::State& state) {
  for (auto _ : state) {
    bench->engine->System_Start();
    // System_Start also waits for the 60 Hz frame, so its wall time would stay near 16.7 ms
    // however cheap the scene is.
    state.SetIterationTime(frameSeconds);
  }
  state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Scene", Scene)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);
  benchmark::Initialize(&argc, argv);

  Bench b;
  bench = &b;
  b.engine = StartHeadlessEngine();
  if (!b.engine) return 1;
  if (!b.engine->Resource_AttachPack(TARNOVIA_GAME_DIR "/resource.dat")) return 1;
  CGameProperties::GetInstance()->width = 800;
  CGameProperties::GetInstance()->height = 600;
  THolder<CResource> store = CResource::GetInstance();
  if (!store->LoadResources()) return 1;
  Describe(*store);

  b.scene = CreateScene();
  std::srand(3);
  // Plays with -1 repeats, so no animation finishes during the run. A name that can't be created
  // ends the program, since a smaller scene would give figures that can't be compared.
  const auto place = [&](const char* name, float x, float y) {
    CAnimationHandle a = b.scene->CreateAnimation(name);
    if (!a) std::exit(1);
    a->SetPosition(x, y);
    a->Play("all", -1, false);
    b.animations.push_back(a);
    return a;
  };
  for (int i = 0; i < kSprites; ++i)
    place("bench.sprite", static_cast<float>(std::rand() % 800), static_cast<float>(std::rand() % 600));
  for (int i = 0; i < kTexts; ++i) {
    CAnimationHandle a = place("bench.text", static_cast<float>(std::rand() % 700 + 50),
                               static_cast<float>(std::rand() % 580 + 10));
    // The numbers run from 1000 to 1000 + 199 * 37 = 8363: different texts, each with four digits.
    a->SetChildNumber("_text", 1000 + i * 37);
  }
  for (int i = 0; i < kSystems; ++i) place("bench.sparks", 100.f + 150.f * static_cast<float>(i), 150.f);
  // Three seconds of frames fill every system up to its 500 particles.
  b.engine->System_SetState(HGE_FPS, 60);
  b.engine->System_SetState(HGE_FRAMEFUNC, FrameFunc);
  // 190 frames at 60 Hz are about 3.2 seconds. Their times are overwritten in frameSeconds and not
  // reported.
  for (int i = 0; i < 190; ++i) b.engine->System_Start();
  int alive = 0;
  // Sprites and texts fail the cast and add nothing to the count.
  for (const CAnimationHandle& a : b.animations)
    if (auto* p = dynamic_cast<CParticle*>(a->GetDrawable(0).Get()); p && p->GetSystem())
      alive += p->GetSystem()->GetParticlesAlive();
  std::printf("%d sprites, %d texts, %d live particles in %d systems\n", kSprites, kTexts, alive, kSystems);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // The store's holder lives until main returns, after the engine is gone, so its contents are
  // unloaded here. The installed engine pointer is cleared before the engine it names is
  // destroyed.
  b.animations.clear();
  b.scene->Clear();
  b.scene.Reset();
  store->Unload();
  hgeInstall(nullptr);
  b.engine.reset();
  return 0;
}

// Updating 10,000 running animations, each with one drawable running its 10 tracks, for one 16 ms frame.
#include "tests/support/AnimationTestData.h"

#include <benchmark/benchmark.h>

using namespace test;

namespace {

constexpr int kAnimations = 10000;

// K is deduced from the list alone, since K::ValueType can't be deduced, so plain literals such as
// 0 and 2 convert to the track's own value type. The two 500s add up to the 1000 that Description
// gives its part.
template <class K> void TwoKeys(const TKeyListHolder<K>& list, typename K::ValueType from, typename K::ValueType to) {
  list->push_back({from, KeyLinear, 500.f});
  list->push_back({to, KeyLinear, 500.f});
}

THolder<TestAnimationData> Description() {
  auto data = MakeData("bench");
  data->AddPart("all", 0, 1000, -1);
  auto& d = data->AddDrawable("item");
  TwoKeys(d.blend, 0, 2);
  TwoKeys(d.color, hgeColor(1, 1, 1, 1), hgeColor(1, 0, 0, 0.5f));
  TwoKeys(d.offset, TPoint<float>(0, 0), TPoint<float>(100, 50));
  TwoKeys(d.hotspot, TPoint<float>(0, 0), TPoint<float>(5000, 5000));
  TwoKeys(d.idResource, 0, 8);
  TwoKeys(d.layer, 0, 10);
  TwoKeys(d.opaque, 0.f, 1.f);
  TwoKeys(d.rotate, 0.f, 3.14f);
  TwoKeys(d.scale, TPoint<float>(1, 1), TPoint<float>(2, 2));
  d.commands->push_back({0.f, "none"}); // names no substitution: the tenth track runs without keys
  return data;
}

void BM_UpdateRunningAnimations(benchmark::State& state) {
  const auto data = Description();
  std::vector<CAnimationHandle> animations;
  animations.reserve(kAnimations);
  for (int i = 0; i < kAnimations; ++i) {
    animations.push_back(data->CreateAnimation());
    animations.back()->Play("all", -1, false);
    // The remainder runs from 0 to 996, below the part's 1000; animation 997 starts at 0 again, so
    // 10 or 11 animations share each offset.
    animations.back()->Update(static_cast<float>(i % 997)); // spread over the timeline
  }
  const float frame = 16.f;
  for (auto _ : state) {
    // Nothing is rewound between iterations: each one continues from where the last left the
    // animations.
    for (auto& a : animations) a->Update(frame);
    // Makes the compiler treat the updates' writes as observed, so it can't drop them.
    benchmark::ClobberMemory();
  }
  // The rate is 10,000 times the iterations over the CPU time, then inverted to seconds per
  // animation: 2 ms an iteration gives 200 ns.
  state.counters["per_animation"] = benchmark::Counter(
      kAnimations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_UpdateRunningAnimations)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

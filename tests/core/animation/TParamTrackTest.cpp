// Tests of key search and interpolation of parameter tracks.
#include "core/animation/CCommandSubst.h"
#include "core/animation/TParamTrack.h"

#include <gtest/gtest.h>

using namespace KW;

namespace {

template <class K> THolder<TKeyList<K>> Keys(std::initializer_list<K> keys) {
  auto list = CreateKeyList<K>();
  for (const K& k : keys) list->push_back(k);
  return list;
}

template <class K> TParamTrack<K> Track(std::initializer_list<K> keys) {
  TParamTrack<K> t;
  // Attaching a finished list also brings the total up to date; keys added through MutableKeys
  // need RecomputeTotal instead.
  t.AttachKeys(Keys(keys));
  return t;
}

} // namespace

TEST(TParamTrack, OpacityLinearThenHold) {
  // A key holds a value, the way to the next key and a duration. The first blends from 0 to 1 over
  // 500 ms and the second holds 1 from there on, past the total as well.
  auto track = Track<TOpaqueKey>({{0.f, KeyLinear, 500.f}, {1.f, KeyHold, 500.f}});
  EXPECT_FLOAT_EQ(track.GetTotal(), 1000.f);
  const struct {
    float t, value;
    bool changed;
  } steps[] = {{0, 0.f, true}, {250, 0.5f, true}, {500, 1.f, true}, {800, 1.f, false}, {900, 1.f, false},
               {5000, 1.f, false}, {250, 0.5f, true}};
  // The order of the steps matters, since "changed" is relative to the previous Update. The last
  // step goes back from 5000 to 250, so the key search must work backwards too.
  for (const auto& s : steps) {
    EXPECT_EQ(track.Update(s.t), s.changed) << s.t;
    EXPECT_FLOAT_EQ(track.Value(), s.value) << s.t;
    EXPECT_EQ(track.IsChanged(), s.changed) << s.t;
  }
}

TEST(TParamTrack, InterpolationCases) {
  // A linear key with no key after it holds its own value.
  auto lonely = Track<TOpaqueKey>({{0.3f, KeyLinear, 100.f}});
  lonely.Update(50.f);
  EXPECT_FLOAT_EQ(lonely.Value(), 0.3f);

  // Ints truncate toward zero.
  auto frames = Track<TIDResourceKey>({{0, KeyLinear, 100.f}, {3, KeyHold, 100.f}});
  // The blend is 3 * t / 100: 66 gives 1.98 and so 1, 67 gives 2.01 and so 2, and at 100 the
  // second key takes over with 3.
  const std::pair<float, int> frameSteps[] = {{0, 0}, {40, 1}, {66, 1}, {67, 2}, {99, 2}, {100, 3}};
  for (auto [t, v] : frameSteps) {
    frames.Update(t);
    EXPECT_EQ(frames.Value(), v) << t;
  }
  auto down = Track<TLayerKey>({{0, KeyLinear, 100.f}, {-3, KeyHold, 100.f}});
  down.Update(40.f);
  // The blend gives -1.2; rounding down would make it -2.
  EXPECT_EQ(down.Value(), -1);

  // A hold key jumps to the next key's value when that key begins.
  auto hold = Track<TOffsetKey>({{{1, 2}, KeyHold, 100.f}, {{5, 6}, KeyHold, 100.f}});
  hold.Update(99.f);
  EXPECT_EQ(hold.Value(), (TPoint<float>(1, 2)));
  hold.Update(100.f);
  EXPECT_EQ(hold.Value(), (TPoint<float>(5, 6)));

  // Colour channels blend one by one.
  auto colour = Track<TColorKey>({{{1, 1, 1, 1}, KeyLinear, 200.f}, {{0, 0, 0, 0}, KeyHold, 1.f}});
  colour.Update(100.f);
  EXPECT_EQ(colour.Value(), (hgeColor(0.5f, 0.5f, 0.5f, 0.5f)));
}

TEST(TParamTrack, ZeroDurationLinearKeyBlendsOverOneMillisecond) {
  // The duration of 0 is treated as 1 ms, which avoids a division by zero; from 1 ms on the value
  // stays at the end.
  DoLine<TOpaqueKey, float> line(TOpaqueKey{0.f, KeyLinear, 0.f}, TOpaqueKey{1.f, KeyHold, 10.f});
  const std::pair<float, float> steps[] = {{0.f, 0.f}, {0.5f, 0.5f}, {1.f, 1.f}, {7.f, 1.f}};
  for (auto [t, v] : steps) {
    // A start value outside the expected range, so a Calc that writes nothing is noticed.
    float value = -1.f;
    line.Calc(value, t);
    EXPECT_FLOAT_EQ(value, v) << t;
  }
}

TEST(TParamTrack, DefaultsWithoutKeys) {
  CIDResourceTrack frame;
  COpaqueTrack opaque;
  CScaleTrack scale;
  CColorTrack colour;
  TParamTrack<TParticleCommandKey> particleCommand;
  // Without keys no time counts as a change, not even the first Update, and the values below are
  // the defaults of each key type.
  for (float t : {0.f, 100.f}) {
    EXPECT_FALSE(frame.Update(t));
    EXPECT_FALSE(opaque.Update(t));
    EXPECT_FALSE(scale.Update(t));
    EXPECT_FALSE(colour.Update(t));
    EXPECT_FALSE(particleCommand.Update(t));
  }
  EXPECT_EQ(frame.Value(), -1);
  EXPECT_EQ(opaque.Value(), 1.f);
  EXPECT_EQ(scale.Value(), (TPoint<float>(1, 1)));
  EXPECT_EQ(colour.Value(), (hgeColor(1, 1, 1, 1)));
  EXPECT_EQ(particleCommand.Value(), 2); // a particle system emits nothing before its first command key

  // Reset after keys: back to the default and no change reported.
  auto track = Track<TOpaqueKey>({{0.25f, KeyHold, 10.f}});
  track.Update(0.f);
  EXPECT_EQ(track.Value(), 0.25f);
  track.Reset();
  EXPECT_EQ(track.Value(), 1.f);
  // Had the key survived the Reset, this Update would report a change to 0.25.
  EXPECT_FALSE(track.Update(5.f));
}

TEST(TParamTrack, CommandKeysSwitchAtTheirTimes) {
  TParamTrack<TCommandSubstKey> track;
  // Command keys carry a start time instead of a duration, so each stays current until the time of
  // the next one.
  auto& keys = track.MutableKeys();
  TCommandSubstKey a, b;
  a.value.part = "first";
  a.time = 0.f;
  b.value.part = "second";
  b.time = 300.f;
  keys.push_back(a);
  keys.push_back(b);
  track.RecomputeTotal();
  const struct {
    float t;
    int index;
    bool changed;
  } steps[] = {{0, 0, true}, {299, 0, false}, {300, 1, true}, {1000, 1, false}, {0, 0, true}};
  for (const auto& s : steps) {
    EXPECT_EQ(track.Update(s.t), s.changed) << s.t;
    EXPECT_EQ(track.GetIndex(), s.index) << s.t;
  }

  TParamTrack<TCommandSubstKey> late;
  TCommandSubstKey c;
  c.time = 100.f;
  late.MutableKeys().push_back(c);
  late.RecomputeTotal();
  EXPECT_FALSE(late.Update(50.f)); // before the first key: no key, as before
  EXPECT_EQ(late.GetIndex(), -1);
}

// The parameter modifier: oscillator values over time, other types and unknown ids, and the falling amplitudes.
#include "engine/scene/CParamModifier.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

using KW::CParamModifierData;
using KW::HGENS::CreateParamModifierFor;

KW::TKeyListHolder<CParamModifierData> Records(std::initializer_list<CParamModifierData> list) {
  auto records = KW::CreateKeyList<CParamModifierData>();
  for (const auto& r : list) records->push_back(r);
  return records;
}

// Steps the modifier so that the elapsed time before the last step is `seconds` (the value uses that time).
float ValueAt(KW::IParamModifier& m, int parameter, float seconds, float step = 0.05f) {
  for (float t = 0.f; t < seconds - 1e-4f; t += step) m.Update(step);
  m.Update(step);
  return m.GetValue(parameter);
}

TEST(CParamModifier, ASineOscillatorRunsFromMinToMaxOverItsPeriod) {
  FakeHGE hge;
  // One oscillator of 2 s between -10 and 10: 0 at 0 s, 10 at 0.5 s, 0 at 1 s.
  const CParamModifierData wobble{KW::PARAM_OFFSET_X, 1, 1, -10.f, 10.f, 2.f, 2.f};
  struct Case {
    float seconds;
    float expected;
  };
  for (const Case& c : {Case{0.f, 0.f}, Case{0.5f, 10.f}, Case{1.f, 0.f}, Case{1.5f, -10.f}}) {
    auto m = CreateParamModifierFor(Records({wobble}));
    EXPECT_EQ(m->GetValue(KW::PARAM_OFFSET_X), 0.f); // nothing before the first step
    EXPECT_NEAR(ValueAt(*m, KW::PARAM_OFFSET_X, c.seconds), c.expected, 1e-3f) << c.seconds << " s";
  }
}

TEST(CParamModifier, OtherTypesUnknownIdsAndZeroStepsGiveNothingNew) {
  FakeHGE hge;
  auto m = CreateParamModifierFor(Records({{KW::PARAM_OFFSET_Y, 0, 3, 5.f, 9.f, 1.f, 2.f},
                                           {KW::PARAM_ROTATION, 1, 1, 1.f, 1.f, 0.f, 0.f}}));
  EXPECT_EQ(ValueAt(*m, KW::PARAM_OFFSET_Y, 0.7f), 0.f);
  EXPECT_EQ(m->GetValue(KW::PARAM_OFFSET_X), 0.f);
  EXPECT_EQ(m->GetValue(KW::PARAM_ROTATION), 1.f); // a zero period stays at the middle of min and max
  m->Update(0.f);
  EXPECT_EQ(m->GetValue(KW::PARAM_ROTATION), 1.f);
  EXPECT_FALSE(CreateParamModifierFor(Records({})));
}

TEST(CParamModifier, OscillatorsAreAveragedWithFallingAmplitudes) {
  FakeHGE hge;
  // Three oscillators all at their top at 0.25 s (period 1 s): (9/3) x (1 + 1/1.5 + 1/2.25).
  auto m = CreateParamModifierFor(Records({{KW::PARAM_OFFSET_X, 1, 3, 9.f, 9.f, 1.f, 1.f}}));
  EXPECT_NEAR(ValueAt(*m, KW::PARAM_OFFSET_X, 0.25f), 3.f * (1.f + 1.f / 1.5f + 1.f / 2.25f), 1e-4f);
}

} // namespace

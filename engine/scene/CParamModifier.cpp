// The parameter modifier's oscillators.
#include "engine/scene/CParamModifier.h"

#include "platform/hgeHandle.h"

#include <cmath>
#include <numbers>

namespace KW::HGENS {

// Produces one slowly wavering value per record by summing sine waves. SetData draws the random
// periods and restarts the clock, Update recomputes the values from the elapsed time, and GetValue
// looks one up by parameter. Entry i of sets belongs to entry i of records, so both must change
// together.
void CParamModifier::SetData(const TKeyListHolder<CParamModifierData>& list) {
  records = list;
  elapsed = 0.f;
  sets.clear();
  if (!records) return;
  hgeHandle hge;
  sets.resize(records->size());
  for (std::size_t i = 0; i < records->size(); ++i) {
    const CParamModifierData& r = (*records)[i];
    float amplitude = 1.f;
    for (int k = 0; k < r.oscillators; ++k) {
      const float period = hge ? hge->Random_Float(r.periodMin, r.periodMax) : r.periodMin;
      sets[i].oscillators.push_back(Oscillator{period, amplitude});
      // Three oscillators get amplitudes of 1, about 0.667 and about 0.444.
      amplitude /= 1.5f;
    }
  }
}

bool CParamModifier::Update(float dt) {
  if (dt != 0.f && records) {
    const float twoPi = 2.f * std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const CParamModifierData& r = (*records)[i];
      OscillatorSet& set = sets[i];
      float value = 0.f;
      // A record of another type has the value 0.
      if (r.type == 1) {
        const float count = static_cast<float>(set.oscillators.size());
        for (const Oscillator& o : set.oscillators) {
          // A period of 0 would divide by zero: such an oscillator stays at its middle.
          const float phase = o.period > 0.f ? std::sin(twoPi * elapsed / o.period) : 0.f;
          // Maps the sine from -1..1 onto min..max: for 10 and 20, a phase of 0 gives 15.
          const float b = r.min + (phase * 0.5f + 0.5f) * (r.max - r.min);
          // Only the first amplitude is 1, so the sum is below a plain average: two oscillators at
          // 15 give 7.5 + 5 = 12.5.
          value += b / count * o.amplitude;
        }
      }
      set.value = value;
    }
  }
  // The time advances after the values are computed, so the first step shows the waves at time 0.
  elapsed += dt;
  return true;
}

float CParamModifier::GetValue(int parameter) {
  if (!records) return 0.f;
  // When several records name the same parameter, the first one answers.
  for (std::size_t i = 0; i < sets.size(); ++i)
    if ((*records)[i].parameter == parameter) return sets[i].value;
  return 0.f;
}

THolder<IParamModifier> CreateParamModifier() { return THolder<IParamModifier>(new CParamModifier); }

THolder<IParamModifier> CreateParamModifierFor(const TKeyListHolder<CParamModifierData>& records) {
  if (!records || records->empty()) return THolder<IParamModifier>();
  THolder<IParamModifier> modifier = CreateParamModifier();
  modifier->SetData(records);
  return modifier;
}

} // namespace KW::HGENS

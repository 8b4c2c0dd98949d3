// The parameter modifier: per record, a sum of sine oscillators of random periods and falling amplitudes.
#pragma once

#include "core/drawables/IParamModifier.h"
#include "core/object/THolder.h"

#include <vector>

namespace KW::HGENS {

class CParamModifier : public IParamModifier {
public:
  bool Update(float dt) override;
  float GetValue(int parameter) override;
  void SetData(const TKeyListHolder<CParamModifierData>& records) override;

private:
  struct Oscillator {
    float period; // seconds
    float amplitude;
  };
  struct OscillatorSet {
    std::vector<Oscillator> oscillators;
    float value = 0.f;
  };

  TKeyListHolder<CParamModifierData> records;
  std::vector<OscillatorSet> sets; // one per record, in record order
  float elapsed = 0.f;             // seconds
};

// A new modifier, held once.
THolder<IParamModifier> CreateParamModifier();
// A modifier for the records, or an empty holder when there are none.
THolder<IParamModifier> CreateParamModifierFor(const TKeyListHolder<CParamModifierData>& records);

} // namespace KW::HGENS

// The drawable description's substitution lookup.
#include "engine/resources/CDrawableObjectData.h"

namespace KW::HGENS {

THolder<ISubstAnimationDescription> CDrawableObjectData::GetSubstitution(int index) {
  if (index < 0 || index >= GetSubstitutionCount()) return {};
  return substitutions[static_cast<std::size_t>(index)];
}

} // namespace KW::HGENS

// Animation data: making an animation that plays it, and finding its parts and children by name and index.
#include "engine/resources/CAnimationData.h"

#include "core/animation/CAnimationObject.h"
#include "core/drawables/IScene.h"

#include <cstring>

namespace KW::HGENS {

CAnimationHandle CAnimationData::CreateAnimation() {
  CAnimationHandle animation = CAnimationObject::Create();
  animation->SetAnimationData(THolder<IAnimationData>(this));
  return animation;
}

THolder<INamedPart> CAnimationData::FindNamedPart(const char* partName) {
  if (!partName) return {};
  for (const auto& part : parts)
    if (std::strcmp(part->GetName(), partName) == 0) return part;
  return {};
}

THolder<IObjectData> CAnimationData::GetObjectData(int index) {
  if (index < 0 || index >= GetObjectDataCount()) return {};
  return objectData[static_cast<std::size_t>(index)];
}

} // namespace KW::HGENS

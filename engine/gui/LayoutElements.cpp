// Lookups of named layout elements and their substituted animations.
#include "engine/gui/LayoutElements.h"

namespace KW::HGENS {

// Each lookup goes down one link at a time, from drawable child to container to substituted
// animation, and gives an empty handle when a link is missing, so callers need to test just the
// final result.
ContainerHandle FindElementContainer(const AnimationHandle& animation, const std::string& name) {
  if (!animation) return ContainerHandle();
  return ContainerHandle(animation->FindDrawable(name));
}

AnimationHandle FindElement(const AnimationHandle& animation, const std::string& name) {
  ContainerHandle container = FindElementContainer(animation, name);
  return container ? container->GetSubstitution(0) : AnimationHandle();
}

AnimationHandle FirstChildElement(const AnimationHandle& animation) {
  // The count is checked first because an animation without drawables has no index 0 to ask for.
  if (!animation || animation->GetDrawableCount() <= 0) return AnimationHandle();
  ContainerHandle container(animation->GetDrawable(0));
  return container ? container->GetSubstitution(0) : AnimationHandle();
}

TextSpriteHandle FindTextElement(const AnimationHandle& animation, const std::string& name) {
  if (!animation) return TextSpriteHandle();
  return TextSpriteHandle(animation->FindDrawable(name));
}

} // namespace KW::HGENS

// Reaching the elements of a layout animation: a named drawable child and the animation substituted into it.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/animation/ISubstitutedContainer.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/ITextSprite.h"

#include <string>

namespace KW::HGENS {

using AnimationHandle = TSmartIPtr<IAnimation, IID_IAnimation>;
using ContainerHandle = TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer>;
using TextSpriteHandle = TSmartIPtr<ITextSprite, IID_ITextSprite>;

// The named drawable child of the animation as a container; empty when either is missing.
ContainerHandle FindElementContainer(const AnimationHandle& animation, const std::string& name);
// The first animation substituted into the named element; empty when any link is missing.
AnimationHandle FindElement(const AnimationHandle& animation, const std::string& name);
// The first animation substituted into the animation's first drawable child (a layout's frame).
AnimationHandle FirstChildElement(const AnimationHandle& animation);
// The named drawable child as a text sprite; empty when it is missing or no text.
TextSpriteHandle FindTextElement(const AnimationHandle& animation, const std::string& name);

} // namespace KW::HGENS

// A reference-counted engine sprite: a rectangle cut from a texture, shared through holders.
#pragma once

#include "core/object/CRefCount.h"
#include "platform/hgeSprite.h"

namespace KW::HGENS {

class CHGESprite : public CRefCount, public hgeSprite {
public:
  using hgeSprite::hgeSprite;
};

} // namespace KW::HGENS

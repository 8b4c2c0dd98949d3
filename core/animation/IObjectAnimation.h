// A child of an animation (sprite, text, clipping, particle system, sound), updated on its owner's clock.
#pragma once

#include "core/animation/IAnimation.h"

namespace KW {

class IObjectData;

class IObjectAnimation : public virtual IBase {
public:
  virtual bool IsEnabled() = 0;
  // The object data's name, or an empty string without data.
  virtual const std::string& GetName() = 0;
  virtual THolder<IObjectData> GetObjectData() = 0;
  virtual CAnimationHandle GetOwner() = 0;
  virtual void SetObjectData(const THolder<IObjectData>& data) = 0;
  // Leaves the old owner's child lists and joins the new owner's.
  virtual void SetOwner(const CAnimationHandle& owner) = 0;
  // Cuts the links to the owner and the scene; GetOwner is empty afterwards. The owner calls it on every child
  // before it lets the child go or is destroyed, so an implementation must drop the owner here.
  virtual void Detach() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Update(const float& dt) = 0;
  virtual ~IObjectAnimation() = default;
};

} // namespace KW

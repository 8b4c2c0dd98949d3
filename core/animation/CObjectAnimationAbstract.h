// The common base of an animation's children: enabled flag, owner link and object data.
#pragma once

#include "core/animation/IObjectAnimation.h"
#include "core/animation/IObjectData.h"

namespace KW {

// DataHolder is the holder of the kind's object-data interface, e.g. THolder<IDrawableObjectData>.
template <class DataHolder> class CObjectAnimationAbstract : public IObjectAnimation {
public:
  bool IsEnabled() override { return enabled; }
  const std::string& GetName() override {
    static const std::string empty;
    return data ? data->GetName() : empty;
  }
  THolder<IObjectData> GetObjectData() override { return THolder<IObjectData>(data.Get()); }
  CAnimationHandle GetOwner() override { return CAnimationHandle(owner); }
  void SetOwner(const CAnimationHandle& newOwner) override {
    // The old owner's RemoveChild drops its reference to this child; keep the child alive through it.
    const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> self(static_cast<IObjectAnimation*>(this));
    if (IAnimation* old = owner) {
      owner = nullptr;
      old->RemoveChild(self);
    }
    owner = newOwner.Get();
    if (owner) owner->AddChild(self);
  }
  void SetEnabled(bool value) override { enabled = value; }

protected:
  bool enabled = true;
  // Not a counted reference: the owner holds its children and detaches every one before it goes, so the
  // link never dangles, and owner and child do not keep each other alive.
  IAnimation* owner = nullptr;
  DataHolder data;
};

} // namespace KW

// The root of the multi-interface family: objects answer interface queries by integer id.
#pragma once

namespace KW {

class IBase {
public:
  virtual int AddRef() = 0;
  virtual int Release() = 0;
  // With an id the object offers: stores that interface in *out, adds a reference and returns true.
  // Otherwise stores null and returns false. Id 0 always answers IBase.
  virtual bool QueryInterface(const int& id, void** out) = 0;

protected:
  virtual ~IBase() = default;
};

// Interface ids.
enum : int {
  IID_IBase = 0,
  IID_IObjectAnimation = 1,
  IID_ISound = 2,
  IID_IDrawable = 3,
  IID_ISubstitutedContainer = 4,
  IID_ISprite = 5,
  IID_ITextSprite = 6,
  IID_IAnimation = 7,
  IID_IParticle = 13,
  IID_ISvitok = 101,
};

} // namespace KW

// The IBase AddRef/Release pair of a class that also derives KW::CRefCount.
#define KW_IBASE_FORWARD_REFCOUNT                                                                                 \
  int AddRef() override { return ::KW::CRefCount::AddRef(); }                                                    \
  int Release() override { return ::KW::CRefCount::Release(); }

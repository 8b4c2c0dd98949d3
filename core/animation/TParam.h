// Keys of parameter tracks: a value, a mode (0 hold, 1 linear to the next key) and how long the key lasts.
#pragma once

#include "core/object/TPoint.h"
#include "platform/hgeColor.h"

namespace KW {

enum : int { KeyHold = 0, KeyLinear = 1 };

// The value a track shows before any key applies; every parameter without an entry here starts at zero.
template <class T, int N> inline T DefaultParamValue() { return T{}; }
template <> inline int DefaultParamValue<int, 1>() { return -1; }                           // no frame
template <> inline float DefaultParamValue<float, 3>() { return 1.f; }                      // opaque
template <> inline TPoint<float> DefaultParamValue<TPoint<float>, 8>() { return {1.f, 1.f}; } // natural size
template <> inline int DefaultParamValue<int, 11>() { return 2; }                          // emitter stopped
template <> inline hgeColor DefaultParamValue<hgeColor, 12>() { return {1.f, 1.f, 1.f, 1.f}; } // white

template <class T, class Time, int N> struct TParam {
  using ValueType = T;
  static constexpr int Id = N;

  T value = DefaultParamValue<T, N>();
  int mode = KeyHold;
  Time duration{}; // the key starts where the keys before it end; the first starts at 0

  static TParam Default() { return TParam{}; }
  Time Length() const { return duration; }
};

// Keys by parameter id.
using TFlipKey = TParam<int, float, 0>;
using TIDResourceKey = TParam<int, float, 1>;
using TLayerKey = TParam<int, float, 2>;
using TOpaqueKey = TParam<float, float, 3>;
using TRotateKey = TParam<float, float, 4>;
using THotspotKey = TParam<TPoint<float>, float, 5>;
using TOffsetKey = TParam<TPoint<float>, float, 6>;
using TScaleKey = TParam<TPoint<float>, float, 8>;
using TActionSoundKey = TParam<int, float, 10>;
using TParticleCommandKey = TParam<int, float, 11>;
using TColorKey = TParam<hgeColor, float, 12>;
using TBlendKey = TParam<int, float, 13>;
using TParamSoundKey = TParam<TPoint<int>, float, 14>;

} // namespace KW

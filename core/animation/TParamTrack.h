// One animated property of a running drawable: evaluates a shared key list at the owner's time.
#pragma once

#include "core/animation/DoLine.h"
#include "core/animation/DoNothing.h"
#include "core/animation/TParam.h"
#include "core/object/CContainerRef.h"

namespace KW {

// Keys with an absolute time instead of a duration (the substitution commands) say so.
template <class K> concept TimedKey = requires(const K& k) { k.time; };

template <class K> class TParamTrack {
public:
  using Key = K;
  using ValueType = typename K::ValueType;
  using Keys = TKeyList<K>;

  const ValueType& Value() const { return current.value; }
  bool IsChanged() const { return changed; }
  void ClearChanged() { changed = false; }
  int GetIndex() const { return index; }
  float GetTotal() const { return total; }
  const K& GetCurrentKey() const { return current; }
  const THolder<Keys>& GetKeys() const { return keys; }

  // Binds the track to a shared key list (not copied).
  void AttachKeys(const THolder<Keys>& list) {
    keys = list;
    RecomputeTotal();
  }
  // Back to the default value, without keys. The strategy stays until the next key switch.
  void Reset() {
    index = -1;
    current = K::Default();
    keys.Reset();
    total = 0.f;
  }
  // The track's own key list, made when it has none (the drawable builds its command keys here).
  Keys& MutableKeys() {
    if (!keys) keys = CreateKeyList<K>();
    return *keys;
  }
  void RecomputeTotal() {
    total = 0.f;
    if (!keys || keys->empty()) return;
    if constexpr (TimedKey<K>) {
      total = keys->back().time;
    } else {
      for (const K& k : *keys) total += k.duration;
    }
  }

  // Evaluates the track at time t (ms); true when the value changed (for timed keys: when the key changed).
  bool Update(const float& t) {
    changed = false;
    if (!keys || keys->empty()) return false;
    if constexpr (TimedKey<K>) {
      const int indexBefore = index;
      Evaluate(t);
      changed = index != indexBefore;
    } else {
      const ValueType before = current.value;
      Evaluate(t);
      changed = current.value != before;
    }
    return changed;
  }

private:
  void Evaluate(float t) {
    float keyStart = 0.f;
    const int i = FindKey(t, keyStart);
    if (i != index) SwitchKey(i, keyStart);
    if (strategy) {
      strategy->Calc(current.value, t - keyStart);
      evaluated = t;
    }
  }

  int FindKey(float t, float& keyStart) const {
    const int last = static_cast<int>(keys->size()) - 1;
    if constexpr (TimedKey<K>) {
      keyStart = 0.f;
      if (t > total) return last;
      int found = -1;
      for (int i = 0; i <= last && (*keys)[i].time <= t; ++i) found = i;
      if (found >= 0) keyStart = (*keys)[found].time;
      return found;
    } else {
      keyStart = total;
      if (t > total) return last;
      float start = 0.f;
      for (int i = 0; i <= last; ++i) {
        const float end = start + (*keys)[i].duration;
        if (t < end) {
          keyStart = start;
          return i;
        }
        start = end;
      }
      return last;
    }
  }

  void SwitchKey(int i, float keyStart) {
    evaluated = keyStart;
    index = i;
    current = i < 0 ? K::Default() : (*keys)[i];
    switch (current.mode) {
    case KeyHold:
      strategy = THolder<DoBaseStrategy<ValueType, float>>(new DoNothing<K, float>());
      break;
    case KeyLinear: {
      const int last = static_cast<int>(keys->size()) - 1;
      strategy = THolder<DoBaseStrategy<ValueType, float>>(new DoLine<K, float>(current, (*keys)[i < last ? i + 1 : i]));
      break;
    }
    default:
      strategy.Reset();
      break;
    }
  }

  bool changed = false;
  THolder<Keys> keys;
  int index = -1;
  K current = K::Default();
  float evaluated = 0.f;
  float total = 0.f;
  THolder<DoBaseStrategy<ValueType, float>> strategy;
};

using CBlendTrack = TParamTrack<TBlendKey>;
using CColorTrack = TParamTrack<TColorKey>;
using COffsetTrack = TParamTrack<TOffsetKey>;
using CHotspotTrack = TParamTrack<THotspotKey>;
using CIDResourceTrack = TParamTrack<TIDResourceKey>;
using CLayerTrack = TParamTrack<TLayerKey>;
using COpaqueTrack = TParamTrack<TOpaqueKey>;
using CRotateTrack = TParamTrack<TRotateKey>;
using CScaleTrack = TParamTrack<TScaleKey>;

} // namespace KW

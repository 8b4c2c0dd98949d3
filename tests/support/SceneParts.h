// Building animation descriptions in code, for tests and benchmarks that draw scenes without a script.
#pragma once

#include "engine/resources/CAnimationData.h"
#include "engine/resources/CNamedPart.h"
#include "engine/resources/CResource.h"

#include <string>

namespace SceneParts {

constexpr float kLength = 1000.f;

// One key holding `value` for the whole description.
template <class Key, class Value> void Hold(const KW::TKeyListHolder<Key>& keys, const Value& value) {
  keys->push_back(Key{value, KW::KeyHold, kLength});
}

// An animation description with one part "all" over kLength, played `repeats` times (0 forever).
inline KW::THolder<KW::HGENS::CAnimationData> Data(const char* name, int repeats = 1) {
  KW::THolder<KW::HGENS::CAnimationData> data(new KW::HGENS::CAnimationData(name));
  data->AddNamedPart(KW::THolder<KW::INamedPart>(new KW::HGENS::CNamedPart("all", 0, kLength, repeats)));
  return data;
}

// The id of the store's sprite of that name, or -1.
inline int SpriteId(KW::HGENS::CResource& store, const std::string& name) {
  for (int id = 0; id < store.GetSpriteCount(); ++id)
    if (store.GetSpriteInfo(id)->name == name) return id;
  return -1;
}

// The id of the store's font of that name, or -1.
inline int FontId(KW::HGENS::CResource& store, const std::string& name) {
  const KW::THolder<KW::IFont> font = store.GetFont(name);
  for (int id = 0; font && id < store.GetFontCount(); ++id)
    if (store.GetFont(id) == font) return id;
  return -1;
}

} // namespace SceneParts

// The read-only description of one animation: its name, named parts and the object data of its children.
#pragma once

#include "core/animation/IAnimationData.h"
#include "core/animation/IObjectData.h"

#include <string>
#include <vector>

namespace KW::HGENS {

// Collects named parts and child descriptions in the order they are added, then answers lookups by
// part name or child index, with an empty holder when nothing matches. CreateAnimation hands this
// same object to the new animation as its data instead of copying the lists.
class CAnimationData : public IAnimationData {
public:
  explicit CAnimationData(std::string name) : name(std::move(name)) {}

  CAnimationHandle CreateAnimation() override;
  const char* GetName() override { return name.c_str(); }
  THolder<INamedPart> FindNamedPart(const char* partName) override;
  THolder<IObjectData> GetObjectData(int index) override;
  int GetObjectDataCount() override { return static_cast<int>(objectData.size()); }

  void AddNamedPart(const THolder<INamedPart>& part) { parts.push_back(part); }
  void AddObjectData(const THolder<IObjectData>& data) { objectData.push_back(data); }
  int GetNamedPartCount() const { return static_cast<int>(parts.size()); }

private:
  std::string name;
  // Names are not checked for duplicates; FindNamedPart returns the first match.
  std::vector<THolder<INamedPart>> parts;
  std::vector<THolder<IObjectData>> objectData;
};

} // namespace KW::HGENS

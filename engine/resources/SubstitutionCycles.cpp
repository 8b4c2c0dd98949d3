// The walk through the substitutions of the store's animations, in the order of module and animation names.
#include "engine/resources/SubstitutionCycles.h"

#include "engine/resources/CDrawableObjectData.h"
#include "engine/resources/CResource.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace KW::HGENS {

namespace {

// Walks the store's animations depth first and cuts each substitution that leads back to an
// animation still being walked. Run lists the animations in name order and starts a Visit at each
// one not yet reached; Visit follows the substitutions of its drawables and calls itself for new
// targets. The states tell an animation on the current path from a finished one, and the path
// itself supplies the cycle that Report logs.
class CycleWalk {
public:
  explicit CycleWalk(CResource& store) : store(store) {}

  void Run() {
    std::vector<std::pair<std::string, IAnimationData*>> all;
    for (const auto& [module, content] : store.GetModules())
      for (const auto& [name, data] : *content) all.emplace_back(module + "." + name, data.Get());
    // The order decides which link of a cycle is cut. With m.b and m.c showing each other, the
    // walk enters at m.b, so m.c loses its link.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, data] : all) names[data] = name;
    for (const auto& [name, data] : all)
      if (states[data] == kUnseen) Visit(data);
  }

private:
  // kUnseen must stay first: reading an absent entry of states creates it with value 0.
  enum State { kUnseen, kOnPath, kDone };

  void Visit(IAnimationData* data) {
    states[data] = kOnPath;
    path.push_back(data);
    for (int i = 0; i < data->GetObjectDataCount(); ++i) {
      const THolder<IObjectData> object = data->GetObjectData(i);
      auto* drawable = dynamic_cast<CDrawableObjectData*>(object.Get());
      if (!drawable) continue;
      // The index moves on only past a kept substitution; after a removal the same index is looked
      // at again against the new count.
      for (int k = 0; k < drawable->GetSubstitutionCount();) {
        const THolder<ISubstAnimationDescription> shown = drawable->GetSubstitution(k);
        const THolder<IAnimationData> target = store.FindAnimationData(shown->GetModule(), shown->GetName());
        IAnimationData* next = target.Get();
        // An unknown name gives a null target and its substitution stays. A finished target is no
        // cycle, so two animations may show the same third one.
        if (next && states[next] == kOnPath) {
          Report(next, *shown);
          drawable->RemoveSubstitution(k);
          continue;
        }
        if (next && states[next] == kUnseen) Visit(next);
        ++k;
      }
    }
    path.pop_back();
    states[data] = kDone;
  }

  // "Substitution cycle m.b -> m.c -> m.b: "m.c" no longer shows "b"", the last as the script named it.
  void Report(IAnimationData* target, ISubstAnimationDescription& shown) {
    std::string cycle;
    // The search starts at the target, leaving out what led to it: path a, b, c with target b logs
    // "b -> c -> b".
    for (auto it = std::find(path.begin(), path.end(), target); it != path.end(); ++it) cycle += names[*it] + " -> ";
    cycle += names[target];
    const std::string named = shown.GetModule().empty() ? shown.GetName() : shown.GetModule() + "." + shown.GetName();
    hgeHandle hge;
    if (hge)
      hge->System_Log("Substitution cycle %s: \"%s\" no longer shows \"%s\"", cycle.c_str(), names[path.back()].c_str(),
                      named.c_str());
  }

  CResource& store;
  std::unordered_map<IAnimationData*, std::string> names;
  std::unordered_map<IAnimationData*, State> states;
  std::vector<IAnimationData*> path;
};

} // namespace

void CutSubstitutionCycles(CResource& store) { CycleWalk(store).Run(); }

} // namespace KW::HGENS

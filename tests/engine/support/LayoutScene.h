// A scene for menu screen tests: builds each layout it is asked for from a recipe, with the three phases of
// 100 ms each, and runs the roots it made.
#pragma once

#include "tests/engine/support/FakeLayout.h"
#include "tests/support/AnimationTestData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fake {

class LayoutScene : public test::TestScene {
public:
  using Builder = std::function<void(Animation&)>;
  std::map<std::string, Builder> recipes;
  std::vector<std::string> requested;
  std::vector<THolder<Animation>> roots; // every root made, in order

  KW::CAnimationHandle CreateAnimation(const std::string& name) override {
    requested.push_back(name);
    auto it = recipes.find(name);
    if (it == recipes.end()) return {};
    THolder<Animation> root(new Animation);
    root->parts = {{"_show", {0, 100}}, {"_idle", {100, 200}}, {"_hide", {200, 300}}};
    it->second(*root);
    roots.push_back(root);
    AddAnimation(KW::CAnimationHandle(root.Get()));
    return KW::CAnimationHandle(root.Get());
  }
  bool Update(float* dt) override {
    auto copy = animations;
    for (auto& a : copy) a->Update(*dt);
    return true;
  }
};

} // namespace fake

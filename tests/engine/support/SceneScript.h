// Test helpers: a description script loaded into a fresh store, and a scene that plays its animations.
#pragma once

#include "engine/scene/CScene.h"
#include "tests/engine/support/ResourceScript.h"

#include <string>

namespace SceneScript {

// The store filled from `body`, a scene, and the scene and particle list emptied before the engine goes.
struct Stage {
  Stage(FakeHGE& hge, const std::string& body) : scene(KW::HGENS::CreateScene()) {
    ResourceScript::ServeSource(hge, body);
    loaded = store->LoadResources();
  }
  ~Stage() { scene->Clear(); }

  // A new animation of the scene at (x, y), playing `part` once.
  KW::CAnimationHandle Play(const std::string& name, float x = 100.f, float y = 200.f, const std::string& part = "all") {
    KW::CAnimationHandle a = scene->CreateAnimation(name);
    if (!a) return a;
    a->SetPosition(x, y);
    a->Play(part, 1, false);
    return a;
  }
  void Step(float ms = 16.f) { scene->Update(&ms); }
  // Frames of `frame` ms until `ms` have passed.
  void Advance(int ms, float frame = 20.f) {
    for (float t = 0.f; t < static_cast<float>(ms); t += frame) Step(frame);
  }

  ResourceScript::Store store;
  KW::THolder<KW::IScene> scene;
  bool loaded = false;
};

} // namespace SceneScript

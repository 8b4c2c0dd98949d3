// Test stage for the game's screens: a description script with an empty font and a 100x40 picture, the screen
// manager with the game's screens, and frames, keys and clicks; the store, texts and screens go with it.
#pragma once

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/scene/CScene.h"
#include "engine/screens/CGameManager.h"
#include "tests/engine/support/ControlRecorder.h"
#include "tests/engine/support/ResourceScript.h"
#include "tests/support/FakeHGE.h"

#include <string>
#include <vector>

namespace stage {

// Script helpers every layout of the tests uses: texts, places holding an animation, and menu phases of 100 ms.
inline const char* kHelpers =
    "void Text(CResourceReader@ r, const string &in n) {"
    "  r.CreateTextSpriteObjectData(n); r.AddTextSpriteIDResource(0, 300); }"
    "void Place(CResourceReader@ r, const string &in n, const string &in m, const string &in a, int x, int y) {"
    "  r.CreateSpriteObjectData(n); r.AddSpriteIDResource(-1, 300); r.AddOffset(x, y, 0, 300);"
    "  if (m != \"\") r.AddSubstAnimation(m, a); }"
    "void Still(CResourceReader@ r, const string &in n) {"
    "  r.CreateAnimationData(n); r.AddNamedPart(\"all\", 0, 100, 1); }"
    "void Layout(CResourceReader@ r, const string &in n) {"
    "  r.CreateAnimationData(n); r.AddNamedPart(\"all\", 0, 300, 1); r.AddNamedPart(\"_show\", 0, 100, 1);"
    "  r.AddNamedPart(\"_idle\", 100, 200, 0); r.AddNamedPart(\"_hide\", 200, 300, 1); }"
    // A button at (x, y) from the layout's centre: a 100x40 picture from its top left corner, and a caption.
    "void Button(CResourceReader@ r, const string &in n, int x, int y) { Place(r, n, \"main_menu\", \"button\", x, y); }"
    "void Buttons(CResourceReader@ r) {"
    "  r.CreateModule(\"main_menu\"); r.CreateAnimationData(\"button\");"
    "  r.AddNamedPart(\"all\", 0, 100, 1); r.AddNamedPart(\"_up\", 0, 100, 1); r.AddNamedPart(\"_over\", 0, 100, 1);"
    "  r.AddNamedPart(\"_leave\", 0, 100, 1); r.AddNamedPart(\"_down\", 0, 100, 1);"
    "  r.AddNamedPart(\"_disabled\", 0, 100, 1);"
    "  r.CreateSpriteObjectData(\"_bg\"); r.AddSpriteIDResource(0, 100); Text(r, \"_text\"); }";

// A font of one page with the ten digits, each 10 pixels wide, in lines 20 high.
inline std::string DigitFont() {
  std::string out("\x07HGEFN10");
  auto put = [&](int v) {
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
  };
  for (int v : {0, 16, 20, 0, 1, 10}) put(v); // metrics, one page, ten glyphs
  for (int d = 0; d < 10; ++d)
    for (int v : {'0' + d, 0, 0, 10, 12, 10 * d, 0, 10, 12}) put(v); // unit, page, advance, place on the page
  return out;
}

// Serves the stage's font, picture and sounds and a description script whose `body` runs after the font, the
// text description 0, the picture 0 and the button look are declared, with the helpers above.
inline void ServeScript(FakeHGE& hge, const std::string& body) {
  hge.AddFile("Font\\0.fnt", DigitFont());
  hge.AddTexture("Font\\0\\0_000.png", 128, 16);
  hge.AddTexture("Texture\\0.png", 100, 40);
  hge.allStreamsExist = true;
  ResourceScript::ServeSource(hge,
                              "r.AddFont(\"f\"); r.AddTextInfo(\"t\", 0, 0, 0, 17, 0); r.AddTexture(\"p\");"
                              "r.AddHGESpriteInfo(\"s\", 0, 0, 0, 100, 40); Buttons(r);" +
                                  body,
                              kHelpers);
}

class Stage {
public:
  // `body` runs after the font, the text description 0, the picture 0 and the button look are declared.
  Stage(FakeHGE& engine, const std::string& body) : hge(engine) {
    ServeScript(hge, body);
    loaded = store->LoadResources();
    fake::SetMouse(hge, 0, 0);
    KW::GetGameProperties()->width = 800;
    KW::GetGameProperties()->height = 600;
    KW::GetKeyset()->flags.fill(0);
    manager = KW::HGENS::CGameManager::GetInstance();
    manager->GetScreenClosedEvent() += KW::CreateDelegate(this, &Stage::OnScreenClosed);
  }
  ~Stage() {
    manager->DestroyAllScreens();
    scene->Clear();
    manager->Shutdown();
  }

  // Opens a screen in the stage's scene, as a child of a running screen would be.
  KW::THolder<KW::IScreen> Open(const std::string& type, const std::string& layout) {
    manager->CreateAndActivateScreen(type, layout, scene, "");
    return manager->GetTopScreen();
  }
  void Frames(int n, float dt = 50.f) {
    for (int i = 0; i < n; ++i) manager->Update(&dt);
  }
  // A key pressed for one frame and released.
  void Press(int gameKey) {
    KW::GetKeyset()->flags[gameKey] = 1;
    Frames(1);
    KW::GetKeyset()->flags[gameKey] = 0;
  }
  // A click with the left button at (x, y): over, down, up.
  void Click(int x, int y) {
    for (bool left : {false, true, false}) {
      fake::SetMouse(hge, x, y, left);
      Frames(1);
    }
    fake::SetMouse(hge, 0, 0);
  }
  // Screens that ended, as "name:result", in order; each is taken off the stack as its owner would, unless it
  // opened a child on top with that result.
  void OnScreenClosed(KW::THolder<KW::IScreen> screen) {
    ended.push_back(screen->GetName() + ":" + screen->GetResult());
    if (screen->GetResult() != "new" && screen->GetResult() != "remove") manager->DestroyScreen(screen->GetName());
  }

  FakeHGE& hge;
  ResourceScript::Store store;
  bool loaded = false;
  KW::THolder<KW::HGENS::CGameManager> manager;
  KW::THolder<KW::IScene> scene{KW::HGENS::CreateScene()};
  std::vector<std::string> ended;
};

} // namespace stage

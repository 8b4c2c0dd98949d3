// The game's start-up on the SDL engine with a test screen: it shows, hands over through a cross-fade, and the
// custom cursor is drawn over the fade.
#include "tests/integration/SdlTestEngine.h"
#include "tests/integration/TestPages.h"

#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "engine/resources/CResource.h"
#include "engine/screens/CCustomCursor.h"
#include "engine/screens/CGameManager.h"
#include "engine/screens/CScreenAbstract.h"
#include "engine/screens/CSmoothShow.h"
#include "engine/startup/CApplication.h"
#include "engine/startup/EntryPoint.h"
#include "engine/startup/ShellCallbacks.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

using namespace KW;
using namespace KW::HGENS;

namespace {

constexpr int kShotFrame = 20;  // ten frames into the fade
constexpr int kLastFrame = 24;
constexpr float kMouseX = 100.f, kMouseY = 100.f;

THolder<IScreen> MakePage() { return THolder<IScreen>(new CScreenAbstract); }

// The application a game would bring, cut down to one test page, a key, a fade and the custom cursor.
class TransitionApplication : public CApplication {
public:
  explicit TransitionApplication(HGE* hge) : CApplication(hge) {}

  bool Init() override {
    const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
    if (!gameDir || !hge->Resource_AttachPack((std::string(gameDir) + "/resource.dat").c_str())) return false;
    if (!TestPages::Attach(*hge) || !CApplication::Init()) return false;
    TestPages::Describe(*CResource::GetInstance());
    THolder<CGameManager> game = CGameManager::GetInstance();
    game->RegisterScreen("page", &MakePage);
    game->GetScreenClosedEvent().Subscribe(CreateDelegate(this, &TransitionApplication::OnScreenClosed));
    game->CreateScreen("page", "test.page_a", {}, "");
    THolder<IScreen> first = game->GetTopScreen();
    if (!first) return false;
    first->AddKey(GAMEKEY_ENTER, "next", false, KEY_IDLE);
    first->Activate();
    CCustomCursor::GetInstance()->Set("cursor.custom");
    return true;
  }

  // Fixed 50 ms frames, the mouse parked, Enter at frame 10 and a snapshot in the middle of the fade.
  bool Frame(float) override {
    ++frame;
    THolder<CMouse> mouse = GetMouse();
    mouse->fx = kMouseX;
    mouse->fy = kMouseY;
    if (frame == 10) GetKeyset()->flags[GAMEKEY_ENTER] = 1;
    const bool running = CApplication::Frame(50.f);
    if (frame == kShotFrame) shot = hge->System_Snapshot(shotPath.c_str());
    return running && frame < kLastFrame;
  }

  // What the game's own handler tables do: photograph the old page, fade it out over the new one.
  void OnScreenClosed(THolder<IScreen> screen) {
    if (screen->GetResult() != "next") return;
    THolder<CSmoothShow> fade(new CSmoothShow);
    fade->Start(screen->GetScene(), 1000.f);
    THolder<CGameManager> game = CGameManager::GetInstance();
    game->SetEffect(THolder<IGfxEffect>(fade.Get()));
    game->DestroyScreen(screen->GetName());
    game->CreateScreen("page", "test.page_b", {}, "");
    fadeStartedAt = frame;
  }

  static inline std::string shotPath;
  int frame = 0;
  int fadeStartedAt = -1;
  bool shot = false;
};

TransitionApplication* running = nullptr;

CApplication* CreateTransitionApplication(HGE* hge) {
  running = new TransitionApplication(hge);
  return running;
}

struct Rgb {
  int r, g, b;
};
Rgb At(const SDL_Surface* s, int x, int y) {
  const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}
::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 12) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}
Rgb Mix(Rgb over, Rgb under, float alpha) {
  auto mix = [&](int a, int b) { return static_cast<int>(a * alpha + b * (1.f - alpha) + 0.5f); };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

using ScreenTransition = SdlTestEngine;

TEST_F(ScreenTransition, APageFadesIntoTheNextUnderTheCustomCursor) {
  ASSERT_NE(std::getenv("TARNOVIA_GAME_DIR"), nullptr);
  TransitionApplication::shotPath = Path("fade.png");
  ApplicationDescriptor descriptor = DefaultApplicationDescriptor();
  descriptor.createApplication = &CreateTransitionApplication;
  descriptor.frameDivisor = 0; // as fast as it goes
  EXPECT_EQ(RunEntryPoint(descriptor, "tarnovia", ""), 0);
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->fadeStartedAt, 10);
  ASSERT_TRUE(running->shot);

  SDL_Surface* loaded = IMG_Load(Path("fade.png").c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  const Rgb red{0xC0, 0x30, 0x2A}, blue{0x2A, 0x40, 0xC0}, arrow{0xF4, 0xF1, 0xE6}, rim{0x1E, 0x1A, 0x2E};
  // Ten frames of 50 ms into a 1000 ms fade: the old page is drawn with alpha trunc(255 * 500 / 1000) = 127.
  const float alpha = 127.f / 255.f;
  EXPECT_TRUE(Near(At(shot, 600, 400), Mix(red, blue, alpha)));
  EXPECT_TRUE(Near(At(shot, 30, 550), Mix(red, blue, alpha)));
  // The cursor's tip sits on the mouse; inside the arrow it hides the fade, beside it the fade shows.
  const int mx = static_cast<int>(kMouseX), my = static_cast<int>(kMouseY);
  EXPECT_TRUE(Near(At(shot, mx + 5, my + 12), arrow));
  EXPECT_TRUE(Near(At(shot, mx, my + 12), rim, 40));
  EXPECT_TRUE(Near(At(shot, mx + 28, my + 4), Mix(red, blue, alpha)));
  SDL_FreeSurface(shot);
  SetApplication(nullptr); // the shell keeps it until process exit; let it go while the engine lives
  running = nullptr;
}

} // namespace

// The SDL renderer headless: quads with vertex colours and blend modes, textures, clipping, targets and
// snapshots, read back and probed.
#include "tests/integration/SdlTestEngine.h"
#include "tests/integration/Shot.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Watchdog.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

hgeQuad Quad(float x1, float y1, float x2, float y2, DWORD col, HTEXTURE tex = 0, int blend = BLEND_DEFAULT) {
  hgeQuad q;
  const float xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    q.v[i].x = xs[i];
    q.v[i].y = ys[i];
    q.v[i].tx = us[i];
    q.v[i].ty = vs[i];
    q.v[i].col = col;
  }
  q.tex = tex;
  q.blend = blend;
  return q;
}

// A texture of one colour, written through a lock.
HTEXTURE Solid(HGE* hge, int size, DWORD color) {
  const HTEXTURE tex = hge->Texture_Create(size, size);
  DWORD* pixels = hge->Texture_Lock(tex, false);
  if (!pixels) return tex;
  for (int i = 0; i < size * size; ++i) pixels[i] = color;
  hge->Texture_Unlock(tex);
  return tex;
}

::testing::AssertionResult Near(DWORD actual, DWORD expected) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 3)
      return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
  }
  return ::testing::AssertionSuccess();
}

class CSdlRendererTest : public SdlTestEngine {};

TEST_F(CSdlRendererTest, QuadsBlendAndClipIntoATarget) {
  ASSERT_TRUE(Start());
  HGE* hge = engine.get();
  const HTEXTURE halfWhite = Solid(hge, 4, 0x80FFFFFF);
  const HTEXTURE white = Solid(hge, 4, 0xFFFFFFFF);
  const HTEXTURE blue = Solid(hge, 4, 0xFF000080);
  const HTARGET target = hge->Target_Create(64, 64, false);
  ASSERT_NE(target, 0u);

  ASSERT_TRUE(hge->Gfx_BeginScene(target));
  hge->Gfx_Clear(0xFF000000);
  hgeQuad q = Quad(0, 0, 16, 16, 0xFFFF0000);
  hge->Gfx_RenderQuad(&q); // plain colour
  q = Quad(16, 0, 32, 16, 0);
  q.v[0].col = 0xFFFF0000;
  q.v[1].col = 0xFF00FF00;
  q.v[2].col = 0xFF0000FF;
  q.v[3].col = 0xFFFFFFFF;
  hge->Gfx_RenderQuad(&q); // one colour per corner
  q = Quad(32, 0, 48, 16, 0xFF00FF00, halfWhite, BLEND_COLORMUL | BLEND_ALPHABLEND);
  hge->Gfx_RenderQuad(&q); // green light through a half-transparent texture over black
  q = Quad(0, 16, 16, 32, 0xFF404040);
  hge->Gfx_RenderQuad(&q);
  q = Quad(0, 16, 16, 32, 0xFF202020, white, BLEND_COLORMUL | BLEND_ALPHAADD);
  hge->Gfx_RenderQuad(&q); // added to the grey below
  q = Quad(16, 16, 32, 32, 0xFF800000, blue, BLEND_COLORADD | BLEND_ALPHABLEND);
  hge->Gfx_RenderQuad(&q); // red added to the blue texel
  q = Quad(48, 0, 64, 16, 0xFFFFFFFF, white);
  q.v[1].tx = q.v[2].tx = 1.25f;
  hge->Gfx_RenderQuad(&q); // texture coordinates beyond the edge are clamped, not refused
  hge->Gfx_SetClipping(8, 40, 8, 8);
  q = Quad(0, 32, 32, 64, 0xFFFFFFFF);
  hge->Gfx_RenderQuad(&q);
  hge->Gfx_SetClipping();
  hge->Gfx_SetTransform(0, 0, 40, 40, 0, 0.5f, 0.5f);
  q = Quad(0, 0, 16, 16, 0xFFFFFFFF);
  hge->Gfx_RenderQuad(&q); // halved and moved to (40, 40)
  hge->Gfx_SetTransform();
  hge->Gfx_EndScene();

  const HTEXTURE picture = hge->Target_GetTexture(target);
  ASSERT_EQ(hge->Texture_GetWidth(picture), 64);
  const DWORD* px = hge->Texture_Lock(picture, true);
  ASSERT_NE(px, nullptr);
  auto at = [px](int x, int y) { return px[y * 64 + x]; };
  EXPECT_TRUE(Near(at(8, 8), 0xFFFF0000));
  EXPECT_GT((at(16, 0) >> 16) & 0xFF, 0xC0u); // red corner
  EXPECT_GT((at(31, 0) >> 8) & 0xFF, 0xC0u);  // green corner
  EXPECT_GT(at(31, 15) & 0xFF, 0xC0u);        // blue corner
  EXPECT_LT((at(31, 15) >> 16) & 0xFF, 0x40u);
  EXPECT_TRUE(Near(at(40, 8) | 0xFF000000, 0xFF008000));
  EXPECT_TRUE(Near(at(56, 8), 0xFFFFFFFF));
  EXPECT_TRUE(Near(at(8, 24), 0xFF606060));
  EXPECT_TRUE(Near(at(24, 24), 0xFF800080));
  EXPECT_TRUE(Near(at(12, 44), 0xFFFFFFFF)); // inside the clipping
  EXPECT_TRUE(Near(at(4, 44), 0xFF000000));  // left of it
  EXPECT_TRUE(Near(at(12, 52), 0xFF000000)); // below it
  EXPECT_TRUE(Near(at(44, 44), 0xFFFFFFFF));
  EXPECT_TRUE(Near(at(50, 50), 0xFF000000));
  hge->Texture_Unlock(picture);
  hge->Target_Free(target);
}

TEST_F(CSdlRendererTest, PngTextureDrawsOnTheScreenAndInTheSnapshot) {
  ASSERT_TRUE(Start());
  HGE* hge = engine.get();
  // A 2x1 PNG on disk: a yellow and a cyan pixel.
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(image, nullptr);
  static_cast<Uint32*>(image->pixels)[0] = 0xFFFFFF00;
  static_cast<Uint32*>(image->pixels)[1] = 0xFF00FFFF;
  ASSERT_EQ(IMG_SavePNG(image, Path("Pic.png").c_str()), 0);
  SDL_FreeSurface(image);

  const HTEXTURE tex = hge->Texture_Load(Path("pic.PNG").c_str());
  ASSERT_NE(tex, 0u);
  EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
  EXPECT_EQ(hge->Texture_GetHeight(tex), 1);
  const DWORD* texels = hge->Texture_Lock(tex, true, 1, 0, 1, 1);
  ASSERT_NE(texels, nullptr);
  EXPECT_TRUE(Near(texels[0], 0xFF00FFFF));
  hge->Texture_Unlock(tex);

  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_Clear(0xFF000000);
  // Left half of the screen from the yellow texel, right half from the cyan one; no filtering blur in the
  // middle of each half.
  hgeQuad q = Quad(0, 0, 800, 600, 0xFFFFFFFF, tex);
  hge->Gfx_RenderQuad(&q);
  hge->Gfx_EndScene();

  ASSERT_TRUE(hge->System_Snapshot(Path("shot.png").c_str()));
  SDL_Surface* shot = IMG_Load(Path("shot.png").c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(shot);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 800);
  EXPECT_EQ(argb->h, 600);
  const auto* px = static_cast<const Uint32*>(argb->pixels);
  const int stride = argb->pitch / 4;
  EXPECT_TRUE(Near(px[300 * stride + 100], 0xFFFFFF00));
  EXPECT_TRUE(Near(px[300 * stride + 700], 0xFF00FFFF));
  SDL_FreeSurface(argb);
  hge->Texture_Free(tex);
}

// The whole window as it shows now, bars included, as 0xAARRGGBB.
std::vector<Uint32> ReadWholeWindow(SDL_Renderer* renderer, int* w, int* h) {
  int logicalW = 0, logicalH = 0;
  SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
  SDL_RenderSetLogicalSize(renderer, 0, 0); // SDL reads inside the logical viewport only
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_GetRendererOutputSize(renderer, w, h);
  std::vector<Uint32> pixels(static_cast<size_t>(*w) * static_cast<size_t>(*h));
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), *w * 4) != 0) pixels.clear();
  SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
  return pixels;
}

// The frame's left half red over a blue clear, in windows of four shapes: the screen's own size, bars beside the
// picture, a picture scaled up, and the full screen; on the software renderer and on OpenGL (Mesa's, here).
class ScreenShapesTest : public SdlTestEngine, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    setenv("TARNOVIA_RENDERER", GetParam(), 1);
  }
  void TearDown() override {
    unsetenv("TARNOVIA_RENDERER");
    SdlTestEngine::TearDown();
  }
};

TEST_P(ScreenShapesTest, TheScreenIsDrawnInOnePassScaledAndLetterboxed) {
#if defined(__SANITIZE_ADDRESS__)
  // Mesa's OpenGL driver keeps allocations past its unloading, which the leak checker reports as ours.
  if (std::string(GetParam()) != "software") GTEST_SKIP() << "OpenGL is not run under the sanitizers";
#endif
  ASSERT_TRUE(Start());
  HGE* hge = engine.get();
  const bool software = engine->Renderer()->Name() == "software";
  if (!software && std::string(GetParam()) == "software") FAIL() << "not the software renderer";
  if (software && std::string(GetParam()) != "software") GTEST_SKIP() << "no OpenGL renderer here";
  auto* window = static_cast<SDL_Window*>(hge->System_GetState(HGE_HWND));
  struct Shape {
    int w, h;
    bool windowed;
  };
  std::vector<Shape> shapes{{800, 600, true}, {1000, 600, true}, {1600, 1200, true}, {0, 0, false}};
  // The offscreen driver's OpenGL surface keeps the size it was made with: only the screen's own size is real.
  if (!software && std::string(SDL_GetCurrentVideoDriver()) == "offscreen") shapes.resize(1);
  for (const Shape shape : shapes) {
    hge->System_SetState(HGE_WINDOWED, shape.windowed);
    if (shape.windowed) SDL_SetWindowSize(window, shape.w, shape.h);
    // A few frames: an X server takes a moment to give the window its new size.
    for (int frame = 0; frame < 3; ++frame) {
      SDL_Delay(frame ? 20 : 0);
      SDL_PumpEvents();
      ASSERT_TRUE(hge->Gfx_BeginScene());
      hge->Gfx_Clear(0xFF000080);
      hgeQuad q = Quad(0, 0, 400, 600, 0xFFFF0000);
      hge->Gfx_RenderQuad(&q);
      hge->Gfx_EndScene();
    }

    int w = 0, h = 0;
    const std::vector<Uint32> px = ReadWholeWindow(engine->Renderer()->Renderer(), &w, &h);
    ASSERT_FALSE(px.empty());
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // The clear and the quad; a larger window on the software renderer gets them as one scaled copy.
    const bool scaled = w != 800 || h != 600;
    EXPECT_EQ(engine->Renderer()->LastFrame().drawCalls, software && scaled ? 3 : 2);
    const float scale = std::min(w / 800.f, h / 600.f);
    const int pictureW = static_cast<int>(800 * scale), left = (w - pictureW) / 2;
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; };
    if (left > 1) {
      EXPECT_TRUE(Near(at(left / 2, h / 2), 0xFF000000)); // the bars stay black
      EXPECT_TRUE(Near(at(w - left / 2, h / 2), 0xFF000000));
    }
    EXPECT_TRUE(Near(at(left + pictureW / 4, h / 2), 0xFFFF0000));
    EXPECT_TRUE(Near(at(left + pictureW * 3 / 4, h / 2), 0xFF000080));

    // The snapshot is the logical screen, whatever the window's size.
    ASSERT_TRUE(hge->System_Snapshot(Path("shape.png").c_str()));
    const Shot shot(Path("shape.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.Width(), 800);
    EXPECT_EQ(shot.Height(), 600);
    EXPECT_TRUE(Near(shot.At(200, 300), 0xFF0000));
    EXPECT_TRUE(Near(shot.At(600, 300), 0x000080));
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, ScreenShapesTest, ::testing::Values("software", "accelerated"));


// Damaged pictures fail at once, each with one log line naming it however often it is asked for: a chunk length
// past the end of the file, a header claiming 60000 x 60000 pixels, and another format under a PNG name.
TEST_F(CSdlRendererTest, DamagedPngFailsAtOnceWithOneLogLine) {
  const std::string logFile = Path("engine.log");
  engine->System_SetState(HGE_LOGFILE, logFile.c_str());
  ASSERT_TRUE(Start());
  const std::pair<const char*, std::string> files[] = {
      {"background.png", PictureFiles::PngWithLongBackgroundChunk()},
      {"huge.png", PictureFiles::PngWithHugeHeader()},
      {"other.png", PictureFiles::OtherFormatPicture()},
  };
  {
    Watchdog watchdog("Loading damaged pictures", std::chrono::seconds(10));
    for (const auto& [name, bytes] : files) {
      std::ofstream(Path(name), std::ios::binary) << bytes;
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 3; ++i) EXPECT_EQ(engine->Texture_Load(Path(name).c_str()), 0u) << name;
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300)) << name;
    }
  }
  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  for (const auto& [name, bytes] : files) {
    int lines = 0;
    std::istringstream log(text.str());
    for (std::string line; std::getline(log, line);) lines += line.find(name) != std::string::npos;
    EXPECT_EQ(lines, 1) << name << " in:\n" << text.str();
  }
  // A whole picture beside them still loads.
  std::ofstream(Path("good.png"), std::ios::binary) << PictureFiles::SolidPng(3, 2, 0x80FF0000);
  const HTEXTURE good = engine->Texture_Load(Path("good.png").c_str());
  ASSERT_NE(good, 0u);
  EXPECT_EQ(engine->Texture_GetWidth(good), 3);
  const DWORD* texels = engine->Texture_Lock(good, true);
  ASSERT_NE(texels, nullptr);
  EXPECT_TRUE(Near(texels[5], 0x80FF0000));
  engine->Texture_Unlock(good);
}

TEST_F(CSdlRendererTest, TexturesWithoutAnEngineOrOutsideAScene) {
  HGE* hge = engine.get();
  EXPECT_EQ(hge->Texture_Create(4, 4), 0u); // not initiated yet
  ASSERT_TRUE(Start());
  const HTEXTURE tex = hge->Texture_Create(4, 4);
  EXPECT_EQ(hge->Texture_Lock(tex, true)[5], 0u); // a new texture is transparent black
  EXPECT_EQ(hge->Texture_Lock(tex, true), nullptr); // already locked
  hge->Texture_Unlock(tex);
  EXPECT_EQ(hge->Texture_Lock(tex, false, 2, 2, 8, 8), nullptr); // reaches outside
  DWORD* corner = hge->Texture_Lock(tex, false, 2, 2, 2, 2);
  ASSERT_NE(corner, nullptr);
  corner[3] = 0x80123456;
  hge->Texture_Unlock(tex);
  const DWORD* all = hge->Texture_Lock(tex, true);
  EXPECT_EQ(all[15], 0x80123456u); // alpha and colour come back as written
  EXPECT_EQ(all[14], 0u);
  hge->Texture_Unlock(tex);
  hge->Texture_Free(tex);
  EXPECT_EQ(hge->Texture_GetWidth(tex), 0); // a freed handle is known as none
  hgeQuad q = Quad(0, 0, 10, 10, 0xFFFFFFFF, tex);
  hge->Gfx_RenderQuad(&q); // outside a scene, with a freed texture: nothing happens
  EXPECT_EQ(hge->Texture_Load("no such picture.png"), 0u);
}

} // namespace

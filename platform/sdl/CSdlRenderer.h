// Textured quads on SDL's renderer: quads of one texture and blend mode are batched into one
// SDL_RenderGeometry call; render targets, clipping, the screen transform, textures and their locks.
// The screen is the window itself, drawn in one pass and scaled and letterboxed by the renderer's logical size;
// a render target is drawn into only when the game asks for one, or while the software renderer's window is
// larger than the screen (copying one scaled picture costs it less than scaling every quad).
#pragma once

#include "platform/HGE.h"
#include "platform/sdl/CSdlTexture.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CSdlRenderer {
public:
  using LogFunc = std::function<void(const std::string&)>;

  // What one presented frame cost SDL: its draw calls and their vertices, targets included.
  struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
  };
  // One draw call as it goes to SDL, for tools that replay frames: the texture (0 for none; with
  // `silhouette` its alpha in white), the blend, the vertices of its quads, the clipping (w 0: none).
  struct DrawCall {
    HTEXTURE tex = 0;
    bool silhouette = false;
    bool toScreen = true;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    const SDL_Vertex* vertices = nullptr;
    int count = 0;
    SDL_Rect clip{};
  };
  using DrawListener = std::function<void(const DrawCall&)>;
  // The pixels the renderer holds now, in bytes (4 a pixel): pictures, their colour-add silhouettes, targets
  // and the screen's own picture when it has one.
  struct TextureStats {
    int textures = 0;
    long long textureBytes = 0;
    int silhouettes = 0;
    long long silhouetteBytes = 0;
    int targets = 0;
    long long targetBytes = 0;
  };

  // Null (and a log line) when SDL can give the window no renderer. `software` takes SDL's software renderer,
  // presented through the window's own surface; otherwise SDL's first accelerated one (or the driver named
  // by SDL_RENDER_DRIVER).
  static std::unique_ptr<CSdlRenderer> Create(SDL_Window* window, int width, int height, bool software, LogFunc log);
  ~CSdlRenderer();
  CSdlRenderer(const CSdlRenderer&) = delete;
  CSdlRenderer& operator=(const CSdlRenderer&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  std::string Name() const;
  // Asks for presents paced by the display (where the renderer has them: not the software one); VSync tells
  // whether the renderer does so.
  void SetVSync(bool on);
  bool VSync() const;
  const FrameStats& LastFrame() const { return lastFrame; }
  void SetDrawListener(DrawListener listener) { drawListener = std::move(listener); }
  TextureStats Textures() const;

  bool BeginScene(HTARGET target);
  void EndScene();
  void Clear(DWORD color);
  void RenderQuad(const hgeQuad& quad);
  void SetClipping(int x, int y, int w, int h);
  void SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale);
  // What the screen shows, as 0xAARRGGBB rows of the logical width (scaled down from a larger window).
  bool ReadScreen(std::vector<DWORD>& pixels, int* width, int* height);

  HTARGET CreateTarget(int width, int height);
  void FreeTarget(HTARGET target);
  HTEXTURE TargetTexture(HTARGET target) const;

  // A texture of 0xAARRGGBB rows, width pixels each; transparent black without pixels.
  HTEXTURE CreateTexture(int width, int height, const DWORD* pixels = nullptr);
  void FreeTexture(HTEXTURE tex);
  int TextureWidth(HTEXTURE tex) const;
  int TextureHeight(HTEXTURE tex) const;
  DWORD* LockTexture(HTEXTURE tex, bool readonly, int left, int top, int width, int height);
  void UnlockTexture(HTEXTURE tex);

private:
  CSdlRenderer(SDL_Renderer* renderer, int width, int height, LogFunc log);

  CSdlTexture* Find(HTEXTURE tex) const;
  HTEXTURE Add(SDL_Texture* texture, int width, int height, bool target, bool blank);
  void Flush();
  void DrawBatch(SDL_Texture* texture, SDL_BlendMode mode, const std::vector<SDL_Vertex>& vertices, bool silhouette);
  // Whether the screen's scene is drawn straight into the window or into a target copied in scaled.
  void ChooseScreenPass();
  // The window before the screen's picture: black where nothing is drawn, when the window does not keep it.
  void PrepareWindow();
  bool ReadWindow(DWORD* out);
  SDL_Texture* Silhouette(CSdlTexture& tex);
  // Switches to the texture drawn into now and restores its clipping (SDL drops it on every switch).
  void RestoreTarget();
  bool ReadPixels(CSdlTexture& tex, const SDL_Rect& rect, DWORD* out);
  void FreeRecord(CSdlTexture* tex);

  SDL_Renderer* renderer;
  CSdlTexture screen; // the window at the logical size; its texture only while a software window is scaled
  int width, height;
  LogFunc log;
  bool keepsWindow;          // the software renderer's window surface holds its picture between frames
  int outputW = 0, outputH = 0; // the window's size in pixels when it was last prepared
  FrameStats counting, lastFrame;
  DrawListener drawListener;

  std::unordered_set<CSdlTexture*> textures; // every live texture, the screen excluded
  CSdlTexture* current = nullptr;              // the scene's target, null outside a scene
  bool clipping = false;
  SDL_Rect clip{};

  bool transformed = false;
  float m[6] = {1, 0, 0, 0, 1, 0}; // x' = m0 x + m1 y + m2, y' = m3 x + m4 y + m5

  // The batch: quads of one texture and blend mode waiting to be drawn.
  HTEXTURE batchTex = 0;
  CSdlTexture* batchRecord = nullptr;
  int batchBlend = 0;
  std::vector<SDL_Vertex> batch;
  std::vector<SDL_Vertex> drawing; // the batch while it is being drawn
  std::vector<SDL_Vertex> scratch;
  std::vector<int> indices; // 0 1 2 0 2 3 for each quad, grown as needed
};

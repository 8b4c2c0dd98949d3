// Textured quads on SDL's renderer: quads of one texture and blend mode are batched into one
// SDL_RenderGeometry call; render targets, clipping, the screen transform, textures and their locks.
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

  // Null (and a log line) when SDL can give the window no renderer.
  static std::unique_ptr<CSdlRenderer> Create(SDL_Window* window, int width, int height, LogFunc log);
  ~CSdlRenderer();
  CSdlRenderer(const CSdlRenderer&) = delete;
  CSdlRenderer& operator=(const CSdlRenderer&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  std::string Name() const;
  void SetVSync(bool on);

  bool BeginScene(HTARGET target);
  void EndScene();
  void Clear(DWORD color);
  void RenderQuad(const hgeQuad& quad);
  void SetClipping(int x, int y, int w, int h);
  void SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale);
  // What the screen shows, as 0xAARRGGBB rows of the logical width.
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
  CSdlRenderer(SDL_Renderer* renderer, SDL_Texture* screen, int width, int height, LogFunc log);

  CSdlTexture* Find(HTEXTURE tex) const;
  HTEXTURE Add(SDL_Texture* texture, int width, int height, bool target, bool blank);
  void Flush();
  void DrawBatch(SDL_Texture* texture, SDL_BlendMode mode, const std::vector<SDL_Vertex>& vertices);
  SDL_Texture* Silhouette(CSdlTexture& tex);
  // Switches to the texture drawn into now and restores its clipping (SDL drops it on every switch).
  void RestoreTarget();
  bool ReadPixels(CSdlTexture& tex, const SDL_Rect& rect, DWORD* out);
  void FreeRecord(CSdlTexture* tex);

  SDL_Renderer* renderer;
  CSdlTexture screen; // the picture the screen shows; presented scaled into the window
  int width, height;
  LogFunc log;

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

// Textured quads, targets and textures on SDL's renderer.
#include "platform/sdl/CSdlRenderer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888; // 0xAARRGGBB in a native 32-bit word, as DWORD colours
// The screen and render targets hold colour only, as a windowed game's back buffer does: what is drawn
// into them is opaque when drawn again, and blending into them skips the alpha channel.
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_RGB888;

SDL_Color ColorOf(DWORD c) {
  return SDL_Color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c),
                   static_cast<Uint8>(c >> 24)};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int access, int w, int h) {
  const Uint32 format = access == SDL_TEXTUREACCESS_TARGET ? kTargetFormat : kFormat;
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, access, w, h);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}
} // namespace

std::unique_ptr<CSdlRenderer> CSdlRenderer::Create(SDL_Window* window, int width, int height, LogFunc log) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // We are the only user of the renderer, so SDL may keep our draw calls queued.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Without a display (offscreen, dummy) there is no graphics card to gain from: the software renderer
  // draws the same pictures on every machine and loads no GL driver, unless a renderer is asked for by name.
  const char* video = SDL_GetCurrentVideoDriver();
  const bool headless = video && (SDL_strcmp(video, "offscreen") == 0 || SDL_strcmp(video, "dummy") == 0);
  if (headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = nullptr;
  if (!headless || SDL_GetHint(SDL_HINT_RENDER_DRIVER))
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    log(std::string("Can't create renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, width, height);
  SDL_Texture* screen = MakeTexture(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!screen) {
    log(std::string("Can't create the screen texture: ") + SDL_GetError());
    SDL_DestroyRenderer(renderer);
    return nullptr;
  }
  SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
  std::unique_ptr<CSdlRenderer> r(new CSdlRenderer(renderer, screen, width, height, std::move(log)));
  // The screen starts black rather than with whatever the memory held.
  r->BeginScene(0);
  r->Clear(0xFF000000);
  r->EndScene();
  return r;
}

CSdlRenderer::CSdlRenderer(SDL_Renderer* r, SDL_Texture* s, int w, int h, LogFunc logFunc)
    : renderer(r), width(w), height(h), log(std::move(logFunc)) {
  screen.texture = s;
  screen.width = w;
  screen.height = h;
  screen.target = true;
}

CSdlRenderer::~CSdlRenderer() {
  for (CSdlTexture* tex : textures) FreeRecord(tex);
  SDL_DestroyTexture(screen.texture);
  SDL_DestroyRenderer(renderer);
}

std::string CSdlRenderer::Name() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

void CSdlRenderer::SetVSync(bool on) { SDL_RenderSetVSync(renderer, on ? 1 : 0); }

CSdlTexture* CSdlRenderer::Find(HTEXTURE tex) const {
  auto* record = reinterpret_cast<CSdlTexture*>(tex);
  return tex && textures.count(record) ? record : nullptr;
}

HTEXTURE CSdlRenderer::Add(SDL_Texture* texture, int w, int h, bool target, bool blank) {
  auto* record = new CSdlTexture;
  record->texture = texture;
  record->width = w;
  record->height = h;
  record->target = target;
  record->blank = blank;
  textures.insert(record);
  return reinterpret_cast<HTEXTURE>(record);
}

void CSdlRenderer::FreeRecord(CSdlTexture* tex) {
  if (tex->silhouette) SDL_DestroyTexture(tex->silhouette);
  SDL_DestroyTexture(tex->texture);
  delete tex;
}

void CSdlRenderer::RestoreTarget() {
  SDL_SetRenderTarget(renderer, current ? current->texture : nullptr);
  if (current && clipping) SDL_RenderSetClipRect(renderer, &clip);
}

bool CSdlRenderer::BeginScene(HTARGET target) {
  if (current) {
    log("Gfx_BeginScene: a scene is already being rendered");
    return false;
  }
  CSdlTexture* tex = target ? Find(target) : &screen;
  if (!tex || !tex->target) {
    log("Gfx_BeginScene: invalid render target");
    return false;
  }
  current = tex;
  tex->blank = false;
  tex->silhouetteStale = true;
  clipping = false;
  transformed = false;
  SDL_SetRenderTarget(renderer, tex->texture);
  SDL_RenderSetClipRect(renderer, nullptr);
  return true;
}

void CSdlRenderer::EndScene() {
  if (!current) return;
  Flush();
  if (current == &screen) {
    SDL_SetRenderTarget(renderer, nullptr);
    // Bars are left beside the picture only when the window's shape differs from the screen's.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    if (outW * height != outH * width) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    // Scaled to the window and letterboxed by the logical size.
    SDL_RenderCopy(renderer, screen.texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  current = nullptr;
  SDL_SetRenderTarget(renderer, nullptr);
}

void CSdlRenderer::Clear(DWORD color) {
  if (!current) return;
  Flush();
  const SDL_Color c = ColorOf(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
}

void CSdlRenderer::RenderQuad(const hgeQuad& quad) {
  if (!current || (clipping && (clip.w <= 0 || clip.h <= 0))) return;
  if (quad.tex != batchTex || quad.blend != batchBlend || batch.empty()) {
    Flush();
    batchRecord = quad.tex ? Find(quad.tex) : nullptr;
    if (quad.tex && !batchRecord) return; // a freed or foreign texture draws nothing
    batchTex = quad.tex;
    batchBlend = quad.blend;
  }
  for (const hgeVertex& v : quad.v) {
    SDL_Vertex out;
    if (transformed) {
      out.position = {m[0] * v.x + m[1] * v.y + m[2], m[3] * v.x + m[4] * v.y + m[5]};
    } else {
      out.position = {v.x, v.y};
    }
    out.color = ColorOf(v.col);
    // SDL refuses a whole call for one coordinate outside 0-1; the game draws with clamped addressing.
    out.tex_coord = {std::clamp(v.tx, 0.f, 1.f), std::clamp(v.ty, 0.f, 1.f)};
    batch.push_back(out);
  }
}

void CSdlRenderer::Flush() {
  if (batch.empty()) return;
  // Taken out first: making the silhouette reads pixels back, which flushes again.
  std::swap(batch, drawing);
  SDL_Texture* texture = batchRecord ? batchRecord->texture : nullptr;
  const SDL_BlendMode mode = (batchBlend & BLEND_ALPHABLEND) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  if (batchBlend & BLEND_COLORADD) {
    // texel + colour = the texel in white light, then the colour through the texel's alpha added on top.
    SDL_Texture* silhouette = batchRecord ? Silhouette(*batchRecord) : nullptr;
    scratch = drawing;
    for (SDL_Vertex& v : scratch) v.color.r = v.color.g = v.color.b = 255;
    DrawBatch(texture, mode, scratch);
    if (silhouette) DrawBatch(silhouette, SDL_BLENDMODE_ADD, drawing);
  } else {
    DrawBatch(texture, mode, drawing);
  }
  drawing.clear();
}

void CSdlRenderer::DrawBatch(SDL_Texture* texture, SDL_BlendMode mode, const std::vector<SDL_Vertex>& vertices) {
  const size_t quads = vertices.size() / 4;
  for (size_t q = indices.size() / 6; q < quads; ++q) {
    const int base = static_cast<int>(q * 4);
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, mode);
  }
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(quads * 6));
}

SDL_Texture* CSdlRenderer::Silhouette(CSdlTexture& tex) {
  if (tex.silhouette && !tex.silhouetteStale) return tex.silhouette;
  std::vector<DWORD> pixels(static_cast<size_t>(tex.width) * static_cast<size_t>(tex.height));
  if (!ReadPixels(tex, SDL_Rect{0, 0, tex.width, tex.height}, pixels.data())) return nullptr;
  for (DWORD& p : pixels) p = (p & 0xFF000000u) | 0x00FFFFFFu;
  if (!tex.silhouette) tex.silhouette = MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, tex.width, tex.height);
  if (!tex.silhouette) return nullptr;
  SDL_UpdateTexture(tex.silhouette, nullptr, pixels.data(), tex.width * 4);
  tex.silhouetteStale = false;
  return tex.silhouette;
}

void CSdlRenderer::SetClipping(int x, int y, int w, int h) {
  if (!current) return;
  Flush();
  if (x == 0 && y == 0 && w == 0 && h == 0) {
    clipping = false;
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  const SDL_Rect asked{x, y, std::max(w, 0), std::max(h, 0)};
  const SDL_Rect whole{0, 0, current->width, current->height};
  clipping = true;
  if (!SDL_IntersectRect(&asked, &whole, &clip)) clip = SDL_Rect{0, 0, 0, 0};
  // SDL takes an empty rectangle as no clipping; RenderQuad drops quads instead.
  if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(renderer, &clip);
}

void CSdlRenderer::SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
  if (vscale == 0.f) {
    transformed = false;
    return;
  }
  // Scale and rotate around (x, y), then move by (dx, dy).
  const float c = std::cos(rot), s = std::sin(rot);
  m[0] = hscale * c;
  m[1] = -vscale * s;
  m[3] = hscale * s;
  m[4] = vscale * c;
  m[2] = x + dx - (m[0] * x + m[1] * y);
  m[5] = y + dy - (m[3] * x + m[4] * y);
  transformed = true;
}

bool CSdlRenderer::ReadPixels(CSdlTexture& tex, const SDL_Rect& rect, DWORD* out) {
  Flush();
  if (tex.blank) {
    std::fill(out, out + static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h), 0u);
    return true;
  }
  SDL_Texture* temp = nullptr;
  SDL_Rect from = rect;
  if (tex.target) {
    SDL_SetRenderTarget(renderer, tex.texture);
  } else {
    // A plain texture is copied into a target of its size first: only targets can be read.
    temp = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
    if (!temp) {
      log(std::string("Can't read texture: ") + SDL_GetError());
      return false;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex.texture, &mode);
    SDL_SetRenderTarget(renderer, temp);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, tex.texture, &rect, nullptr);
    SDL_SetTextureBlendMode(tex.texture, mode);
    from = SDL_Rect{0, 0, rect.w, rect.h};
  }
  const bool ok = SDL_RenderReadPixels(renderer, &from, kFormat, out, rect.w * 4) == 0;
  if (!ok) log(std::string("Can't read texture: ") + SDL_GetError());
  if (temp) SDL_DestroyTexture(temp);
  RestoreTarget();
  return ok;
}

bool CSdlRenderer::ReadScreen(std::vector<DWORD>& pixels, int* w, int* h) {
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  *w = width;
  *h = height;
  return ReadPixels(screen, SDL_Rect{0, 0, width, height}, pixels.data());
}

HTARGET CSdlRenderer::CreateTarget(int w, int h) {
  if (w <= 0 || h <= 0) return 0;
  SDL_Texture* texture = MakeTexture(renderer, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!texture) {
    log(std::string("Can't create render target: ") + SDL_GetError());
    return 0;
  }
  Flush();
  // A new target holds transparent black, not stale memory.
  SDL_SetRenderTarget(renderer, texture);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  RestoreTarget();
  return Add(texture, w, h, true, false);
}

void CSdlRenderer::FreeTarget(HTARGET target) {
  CSdlTexture* tex = Find(target);
  if (!tex || !tex->target || tex == current) return;
  if (tex == batchRecord) Flush();
  textures.erase(tex);
  FreeRecord(tex);
}

HTEXTURE CSdlRenderer::TargetTexture(HTARGET target) const {
  const CSdlTexture* tex = Find(target);
  return tex && tex->target ? target : 0;
}

HTEXTURE CSdlRenderer::CreateTexture(int w, int h, const DWORD* pixels) {
  if (w <= 0 || h <= 0) return 0;
  SDL_Texture* texture = MakeTexture(renderer, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) {
    log(std::string("Can't create texture: ") + SDL_GetError());
    return 0;
  }
  if (pixels) {
    SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
  } else {
    const std::vector<DWORD> zero(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    SDL_UpdateTexture(texture, nullptr, zero.data(), w * 4);
  }
  return Add(texture, w, h, false, !pixels);
}

void CSdlRenderer::FreeTexture(HTEXTURE handle) {
  CSdlTexture* tex = Find(handle);
  // A target's texture goes with its target.
  if (!tex || tex->target) return;
  if (tex == batchRecord) Flush();
  textures.erase(tex);
  FreeRecord(tex);
}

int CSdlRenderer::TextureWidth(HTEXTURE handle) const {
  const CSdlTexture* tex = Find(handle);
  return tex ? tex->width : 0;
}

int CSdlRenderer::TextureHeight(HTEXTURE handle) const {
  const CSdlTexture* tex = Find(handle);
  return tex ? tex->height : 0;
}

DWORD* CSdlRenderer::LockTexture(HTEXTURE handle, bool readonly, int left, int top, int w, int h) {
  CSdlTexture* tex = Find(handle);
  if (!tex || tex->locked) return nullptr;
  if (w == 0 && h == 0) {
    left = top = 0;
    w = tex->width;
    h = tex->height;
  }
  // A rectangle reaching outside is refused rather than cut: the caller writes rows of the width it asked.
  if (left < 0 || top < 0 || w <= 0 || h <= 0 || w > tex->width - left || h > tex->height - top) return nullptr;
  const SDL_Rect rect{left, top, w, h};
  tex->lockPixels.resize(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
  if (!ReadPixels(*tex, rect, tex->lockPixels.data())) return nullptr;
  tex->locked = true;
  tex->lockReadOnly = readonly;
  tex->lockRect = rect;
  return tex->lockPixels.data();
}

void CSdlRenderer::UnlockTexture(HTEXTURE handle) {
  CSdlTexture* tex = Find(handle);
  if (!tex || !tex->locked) return;
  if (!tex->lockReadOnly) {
    if (tex == batchRecord) Flush();
    SDL_UpdateTexture(tex->texture, &tex->lockRect, tex->lockPixels.data(), tex->lockRect.w * 4);
    tex->blank = false;
    tex->silhouetteStale = true;
  }
  tex->locked = false;
  tex->lockPixels = {};
}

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

bool AllOpaque(const DWORD* pixels, int w, int h, int pitchPixels) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((pixels[y * pitchPixels + x] >> 24) != 0xFF) return false;
  return true;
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

std::unique_ptr<CSdlRenderer> CSdlRenderer::Create(SDL_Window* window, int width, int height, bool software,
                                                   LogFunc log) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // We are the only user of the renderer, so SDL may keep our draw calls queued.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = nullptr;
  if (!software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    // The software renderer's picture goes to the window's own surface: shown through OpenGL it would cost
    // an upload and a draw of the whole window every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer) {
    log(std::string("Can't create renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, width, height);
  std::unique_ptr<CSdlRenderer> r(new CSdlRenderer(renderer, width, height, std::move(log)));
  // The window starts black rather than with whatever the memory held.
  r->BeginScene(0);
  r->EndScene();
  return r;
}

CSdlRenderer::CSdlRenderer(SDL_Renderer* r, int w, int h, LogFunc logFunc)
    : renderer(r), width(w), height(h), log(std::move(logFunc)), keepsWindow(Name() == "software") {
  screen.width = w;
  screen.height = h;
  screen.target = true;
}

CSdlRenderer::~CSdlRenderer() {
  for (CSdlTexture* tex : textures) FreeRecord(tex);
  if (screen.texture) SDL_DestroyTexture(screen.texture);
  SDL_DestroyRenderer(renderer);
}

std::string CSdlRenderer::Name() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

void CSdlRenderer::SetVSync(bool on) {
  // The software renderer's picture reaches the display with no vblank to wait for: SDL would only sleep a
  // whole number of milliseconds between presents, 62.5 frames a second for 60. The frame clock paces it.
  SDL_RenderSetVSync(renderer, on && !keepsWindow ? 1 : 0);
}

bool CSdlRenderer::VSync() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

CSdlRenderer::TextureStats CSdlRenderer::Textures() const {
  TextureStats stats;
  const auto bytes = [](const CSdlTexture& t) { return 4LL * t.width * t.height; };
  for (const CSdlTexture* tex : textures) {
    (tex->target ? stats.targets : stats.textures) += 1;
    (tex->target ? stats.targetBytes : stats.textureBytes) += bytes(*tex);
    if (tex->silhouette) {
      ++stats.silhouettes;
      stats.silhouetteBytes += bytes(*tex);
    }
  }
  if (screen.texture) {
    ++stats.targets;
    stats.targetBytes += bytes(screen);
  }
  return stats;
}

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
  record->opaque = target;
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
  if (tex == &screen) ChooseScreenPass();
  current = tex;
  tex->blank = false;
  tex->silhouetteStale = true;
  clipping = false;
  transformed = false;
  SDL_SetRenderTarget(renderer, tex->texture);
  SDL_RenderSetClipRect(renderer, nullptr);
  if (tex == &screen && !screen.texture) PrepareWindow();
  return true;
}

void CSdlRenderer::ChooseScreenPass() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  // The software renderer scales each picture it draws into a larger window several times slower than it draws
  // it unscaled: there the frame is drawn at the logical size and copied into the window once, scaled.
  const bool scaled = keepsWindow && (w != width || h != height);
  if (scaled && !screen.texture) {
    screen.texture = MakeTexture(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
    if (screen.texture) SDL_SetTextureBlendMode(screen.texture, SDL_BLENDMODE_NONE);
  } else if (!scaled && screen.texture) {
    SDL_DestroyTexture(screen.texture);
    screen.texture = nullptr;
  }
}

void CSdlRenderer::PrepareWindow() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  // The software renderer's surface keeps the last picture and the bars beside it until the window changes
  // size; a swapped OpenGL back buffer holds nothing defined.
  if (keepsWindow && w == outputW && h == outputH) return;
  outputW = w;
  outputH = h;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

void CSdlRenderer::EndScene() {
  if (!current) return;
  Flush();
  if (current == &screen) {
    if (screen.texture) {
      SDL_SetRenderTarget(renderer, nullptr);
      PrepareWindow();
      // Scaled to the window and letterboxed by the logical size.
      SDL_RenderCopy(renderer, screen.texture, nullptr, nullptr);
      ++counting.drawCalls;
      counting.vertices += 4;
    }
    SDL_RenderPresent(renderer);
    lastFrame = counting;
    counting = {};
  }
  current = nullptr;
  SDL_SetRenderTarget(renderer, nullptr);
}

void CSdlRenderer::Clear(DWORD color) {
  if (!current) return;
  Flush();
  const SDL_Color c = ColorOf(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  if (current != &screen) {
    SDL_RenderClear(renderer);
    return;
  }
  // SDL clears the whole window; the screen is the logical rectangle inside the bars.
  const SDL_Rect all{0, 0, width, height};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer, &all);
  ++counting.drawCalls;
  counting.vertices += 4;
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
  SDL_BlendMode mode = (batchBlend & BLEND_ALPHABLEND) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  // An opaque picture in full light covers what lies below: copying it is the same and costs far less.
  if (mode == SDL_BLENDMODE_BLEND && !(batchBlend & BLEND_COLORADD) && batchRecord && batchRecord->opaque &&
      std::all_of(drawing.begin(), drawing.end(), [](const SDL_Vertex& v) { return v.color.a == 255; }))
    mode = SDL_BLENDMODE_NONE;
  if (batchBlend & BLEND_COLORADD) {
    // texel + colour = the texel in white light, then the colour through the texel's alpha added on top.
    SDL_Texture* silhouette = batchRecord ? Silhouette(*batchRecord) : nullptr;
    scratch = drawing;
    for (SDL_Vertex& v : scratch) v.color.r = v.color.g = v.color.b = 255;
    DrawBatch(texture, mode, scratch, false);
    if (silhouette) DrawBatch(silhouette, SDL_BLENDMODE_ADD, drawing, true);
  } else {
    DrawBatch(texture, mode, drawing, false);
  }
  drawing.clear();
}

void CSdlRenderer::DrawBatch(SDL_Texture* texture, SDL_BlendMode mode, const std::vector<SDL_Vertex>& vertices,
                             bool silhouette) {
  ++counting.drawCalls;
  counting.vertices += static_cast<int>(vertices.size());
  if (drawListener) {
    DrawCall call;
    call.tex = texture ? batchTex : 0;
    call.silhouette = silhouette;
    call.toScreen = current == &screen;
    call.blend = mode;
    call.vertices = vertices.data();
    call.count = static_cast<int>(vertices.size());
    if (clipping) call.clip = clip;
    drawListener(call);
  }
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
  if (&tex == &screen && !screen.texture) return ReadWindow(out);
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

bool CSdlRenderer::ReadWindow(DWORD* out) {
  // SDL reads the window inside the bars, in the window's pixels.
  SDL_SetRenderTarget(renderer, nullptr);
  float sx = 1.f, sy = 1.f;
  SDL_RenderGetScale(renderer, &sx, &sy);
  const int w = std::max(1, static_cast<int>(std::lround(width * sx)));
  const int h = std::max(1, static_cast<int>(std::lround(height * sy)));
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat);
  SDL_Surface* logical = SDL_CreateRGBSurfaceWithFormatFrom(out, width, height, 32, width * 4, kFormat);
  bool ok = shown && logical && SDL_RenderReadPixels(renderer, nullptr, kFormat, shown->pixels, shown->pitch) == 0;
  if (ok && (w != width || h != height)) {
    ok = SDL_SoftStretchLinear(shown, nullptr, logical, nullptr) == 0;
  } else if (ok) {
    for (int row = 0; row < height; ++row)
      std::copy_n(static_cast<const DWORD*>(shown->pixels) + row * (shown->pitch / 4), width, out + row * width);
  }
  if (!ok) log(std::string("Can't read the screen: ") + SDL_GetError());
  SDL_FreeSurface(logical);
  SDL_FreeSurface(shown);
  // The window is opaque whatever its back buffer keeps in alpha.
  if (ok)
    for (size_t i = 0; i < static_cast<size_t>(width) * static_cast<size_t>(height); ++i) out[i] |= 0xFF000000u;
  RestoreTarget();
  return ok;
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
  const HTEXTURE handle = Add(texture, w, h, false, !pixels);
  // Opaque pictures are copied rather than blended.
  if (pixels && handle) Find(handle)->opaque = AllOpaque(pixels, w, h, w);
  return handle;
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
    const bool whole = tex->lockRect.w == tex->width && tex->lockRect.h == tex->height;
    // Opaque texels written into part of a texture leave the rest as it was.
    const bool written = AllOpaque(tex->lockPixels.data(), tex->lockRect.w, tex->lockRect.h, tex->lockRect.w);
    tex->opaque = written && (whole || tex->opaque);
    tex->blank = false;
    tex->silhouetteStale = true;
  }
  tex->locked = false;
  tex->lockPixels = {};
}

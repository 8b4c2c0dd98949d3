// A textured quad cut from a texture.
#include "platform/hgeSprite.h"

#include <cmath>

// Keeps one quad up to date and hands it to the engine: texture coordinates are worked out when
// the texture, its rectangle or the flips change, while corner positions are rewritten on each
// draw. Corners run top left, top right, bottom right, bottom left. The hot spot is the point of
// the picture that lands on the x and y given to Render and RenderEx, and the pivot for rotation.
// Both constructors call hgeCreate, and the destructor matches that with a Release.
hgeSprite::hgeSprite(HTEXTURE tex, float x, float y, float w, float h)
    : hge(hgeCreate(HGE_VERSION)), tx(x), ty(y), width(w), height(h), hotX(0), hotY(0), bXFlip(false),
      bYFlip(false), bHSFlip(false) {
  // Needs hge, the rectangle and the flips set already: it asks hge for the texture's size and
  // ends in UpdateTexCoords.
  SetTexture(tex);
  for (auto& v : quad.v) {
    v.z = 0.5f;
    v.col = 0xFFFFFFFF;
  }
  quad.blend = BLEND_DEFAULT;
}

// The copy calls hgeCreate itself instead of taking over the pointer, because its own destructor
// will call Release as well. The texture handle is shared; the destructor does not free it.
hgeSprite::hgeSprite(const hgeSprite& spr)
    : hge(hgeCreate(HGE_VERSION)), quad(spr.quad), tx(spr.tx), ty(spr.ty), width(spr.width), height(spr.height),
      texWidth(spr.texWidth), texHeight(spr.texHeight), hotX(spr.hotX), hotY(spr.hotY), bXFlip(spr.bXFlip),
      bYFlip(spr.bYFlip), bHSFlip(spr.bHSFlip) {}

hgeSprite::~hgeSprite() {
  if (hge) hge->Release();
}

// Turns pixels into fractions of the texture: x 32 and width 16 on a texture 64 wide give 0.5 to
// 0.75. A flip swaps the two ends, which mirrors the picture while the corner positions stay put.
void hgeSprite::UpdateTexCoords() {
  float tx1 = tx / texWidth, ty1 = ty / texHeight;
  float tx2 = (tx + width) / texWidth, ty2 = (ty + height) / texHeight;
  if (bXFlip) std::swap(tx1, tx2);
  if (bYFlip) std::swap(ty1, ty2);
  quad.v[0].tx = tx1;
  quad.v[0].ty = ty1;
  quad.v[1].tx = tx2;
  quad.v[1].ty = ty1;
  quad.v[2].tx = tx2;
  quad.v[2].ty = ty2;
  quad.v[3].tx = tx1;
  quad.v[3].ty = ty2;
}

void hgeSprite::Render(float x, float y) {
  const float x1 = x - hotX, y1 = y - hotY;
  const float x2 = x1 + width, y2 = y1 + height;
  quad.v[0].x = x1;
  quad.v[0].y = y1;
  quad.v[1].x = x2;
  quad.v[1].y = y1;
  quad.v[2].x = x2;
  quad.v[2].y = y2;
  quad.v[3].x = x1;
  quad.v[3].y = y2;
  if (hge) hge->Gfx_RenderQuad(&quad);
}

void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale) {
  if (vscale == 0) vscale = hscale;
  // The corners relative to the hot spot, scaled before they are turned: a hot spot at 8 in a
  // width of 32 with hscale 2 gives -16 and 48.
  const float tx1 = -hotX * hscale, ty1 = -hotY * vscale;
  const float tx2 = (width - hotX) * hscale, ty2 = (height - hotY) * vscale;
  // The angle is in radians. At 0 both branches give the same corners, and the sine and cosine are
  // saved.
  if (rot != 0.0f) {
    const float c = std::cos(rot), s = std::sin(rot);
    quad.v[0].x = tx1 * c - ty1 * s + x;
    quad.v[0].y = tx1 * s + ty1 * c + y;
    quad.v[1].x = tx2 * c - ty1 * s + x;
    quad.v[1].y = tx2 * s + ty1 * c + y;
    quad.v[2].x = tx2 * c - ty2 * s + x;
    quad.v[2].y = tx2 * s + ty2 * c + y;
    quad.v[3].x = tx1 * c - ty2 * s + x;
    quad.v[3].y = tx1 * s + ty2 * c + y;
  } else {
    quad.v[0].x = tx1 + x;
    quad.v[0].y = ty1 + y;
    quad.v[1].x = tx2 + x;
    quad.v[1].y = ty1 + y;
    quad.v[2].x = tx2 + x;
    quad.v[2].y = ty2 + y;
    quad.v[3].x = tx1 + x;
    quad.v[3].y = ty2 + y;
  }
  if (hge) hge->Gfx_RenderQuad(&quad);
}

// Both corners are given outright, so the hot spot, width and height play no part.
void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2) {
  Render4V(x1, y1, x2, y1, x2, y2, x1, y2);
}

void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
  quad.v[0].x = x0;
  quad.v[0].y = y0;
  quad.v[1].x = x1;
  quad.v[1].y = y1;
  quad.v[2].x = x2;
  quad.v[2].y = y2;
  quad.v[3].x = x3;
  quad.v[3].y = y3;
  if (hge) hge->Gfx_RenderQuad(&quad);
}

void hgeSprite::SetTexture(HTEXTURE tex) {
  // A size of 1 stands in when there is no texture or it reports no size, so UpdateTexCoords does
  // not divide by zero.
  float tw = 1.0f, th = 1.0f;
  if (tex && hge) {
    tw = static_cast<float>(hge->Texture_GetWidth(tex));
    th = static_cast<float>(hge->Texture_GetHeight(tex));
    if (tw <= 0.f) tw = 1.0f;
    if (th <= 0.f) th = 1.0f;
  }
  quad.tex = tex;
  texWidth = tw;
  texHeight = th;
  UpdateTexCoords();
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h, bool adjSize) {
  tx = x;
  ty = y;
  if (adjSize) {
    width = w;
    height = h;
  }
  UpdateTexCoords();
  if (!adjSize) {
    // The picture keeps its size on screen while showing another part of the texture.
    const float tx2 = (x + w) / texWidth, ty2 = (y + h) / texHeight;
    quad.v[1].tx = quad.v[2].tx = bXFlip ? x / texWidth : tx2;
    quad.v[2].ty = quad.v[3].ty = bYFlip ? y / texHeight : ty2;
  }
}

void hgeSprite::SetColor(DWORD col, int i) {
  // An index outside 0 to 3, such as the default -1, means all four corners.
  if (i < 0 || i > 3) {
    for (auto& v : quad.v) v.col = col;
  } else {
    quad.v[i].col = col;
  }
}

void hgeSprite::SetZ(float z, int i) {
  if (i < 0 || i > 3) {
    for (auto& v : quad.v) v.z = z;
  } else {
    quad.v[i].z = z;
  }
}

void hgeSprite::SetFlip(bool bX, bool bY, bool bHotSpot) {
  if (bHSFlip && bXFlip) hotX = width - hotX;
  if (bHSFlip && bYFlip) hotY = height - hotY;
  bHSFlip = bHotSpot;
  if (bHSFlip && bXFlip != bX) hotX = width - hotX;
  if (bHSFlip && bYFlip != bY) hotY = height - hotY;
  bXFlip = bX;
  bYFlip = bY;
  UpdateTexCoords();
}

hgeRect* hgeSprite::GetBoundingBox(float x, float y, hgeRect* rect) const {
  rect->Set(x - hotX, y - hotY, x - hotX + width, y - hotY + height);
  return rect;
}

hgeRect* hgeSprite::GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale, hgeRect* rect) const {
  if (vscale == 0) vscale = hscale;
  // Emptied first, so whatever the caller's rectangle held before does not widen the box.
  rect->Clear();
  const float tx1 = -hotX * hscale, ty1 = -hotY * vscale;
  const float tx2 = (width - hotX) * hscale, ty2 = (height - hotY) * vscale;
  const float c = std::cos(rot), s = std::sin(rot);
  // The same four corners RenderEx draws, so the two formulas must change together; a turned
  // sprite gets the upright box around them.
  rect->Encapsulate(tx1 * c - ty1 * s + x, tx1 * s + ty1 * c + y);
  rect->Encapsulate(tx2 * c - ty1 * s + x, tx2 * s + ty1 * c + y);
  rect->Encapsulate(tx2 * c - ty2 * s + x, tx2 * s + ty2 * c + y);
  rect->Encapsulate(tx1 * c - ty2 * s + x, tx1 * s + ty2 * c + y);
  return rect;
}

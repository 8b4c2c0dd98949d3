// A textured quad cut from a texture: hot spot, flip, colour per corner, blend mode, z.
#pragma once

#include "platform/HGE.h"
#include "platform/hgeRect.h"

// Holds a quad ready to send beside the values it is built from. Setters for colour, depth and
// blend mode write straight into the quad, those for texture, rectangle and flip also refresh its
// texture coordinates, and the render calls overwrite its corner positions. Copies are made by the
// constructor alone, since assignment is deleted.
class hgeSprite {
public:
  hgeSprite(HTEXTURE tex, float x, float y, float w, float h);
  hgeSprite(const hgeSprite& spr);
  hgeSprite& operator=(const hgeSprite&) = delete;
  virtual ~hgeSprite();

  void Render(float x, float y);
  void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
  void RenderStretch(float x1, float y1, float x2, float y2);
  void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

  void SetTexture(HTEXTURE tex);
  void SetTextureRect(float x, float y, float w, float h, bool adjSize = true);
  void SetColor(DWORD col, int i = -1);
  void SetZ(float z, int i = -1);
  void SetBlendMode(int blend) { quad.blend = blend; }
  // Measured from the picture's top left corner before scaling; it takes effect at the next draw.
  void SetHotSpot(float x, float y) {
    hotX = x;
    hotY = y;
  }
  void SetFlip(bool bX, bool bY, bool bHotSpot = false);

  HTEXTURE GetTexture() const { return quad.tex; }
  void GetTextureRect(float* x, float* y, float* w, float* h) const {
    *x = tx;
    *y = ty;
    *w = width;
    *h = height;
  }
  // The index must be 0 to 3: it goes straight into the corner array, and -1 does not mean all
  // corners here.
  DWORD GetColor(int i = 0) const { return quad.v[i].col; }
  float GetZ(int i = 0) const { return quad.v[i].z; }
  int GetBlendMode() const { return quad.blend; }
  void GetHotSpot(float* x, float* y) const {
    *x = hotX;
    *y = hotY;
  }
  void GetFlip(bool* bX, bool* bY) const {
    *bX = bXFlip;
    *bY = bYFlip;
  }
  float GetWidth() const { return width; }
  float GetHeight() const { return height; }
  hgeRect* GetBoundingBox(float x, float y, hgeRect* rect) const;
  hgeRect* GetBoundingBoxEx(float x, float y, float rot, float hscale, float vscale, hgeRect* rect) const;

  // The quad as the last Render call sent it.
  const hgeQuad& GetQuad() const { return quad; }

protected:
  void UpdateTexCoords();

  HGE* hge;
  hgeQuad quad;
  float tx, ty, width, height;
  // Divisors for the texture coordinates, kept at 1 or more by SetTexture.
  float texWidth, texHeight;
  float hotX, hotY;
  bool bXFlip, bYFlip, bHSFlip;
};

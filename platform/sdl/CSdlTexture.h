// One texture of the SDL renderer: the SDL texture, its size, what it holds and its lock.
#pragma once

#include "platform/hgeTypes.h"

#include <SDL.h>

#include <vector>

struct CSdlTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool target = false; // a render target's texture
  bool blank = false;  // never written since it was created: reads as transparent black
  bool opaque = false; // every texel's alpha is 255 (a target's always): blending it over is a plain copy

  // Colour-add drawing needs the texture's alpha with white colour; made on first use.
  SDL_Texture* silhouette = nullptr;
  bool silhouetteStale = true;

  bool locked = false;
  bool lockReadOnly = true;
  SDL_Rect lockRect{};
  std::vector<DWORD> lockPixels;
};

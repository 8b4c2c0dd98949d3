// A screenshot read back for pixel probes: each pixel as 0xRRGGBB, and the channel helpers that compare them.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

class Shot {
public:
  explicit Shot(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Shot() {
    if (surface) SDL_FreeSurface(surface);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  explicit operator bool() const { return surface != nullptr; }
  int Width() const { return surface->w; }
  int Height() const { return surface->h; }
  Uint32 At(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF; }

private:
  SDL_Surface* surface = nullptr;
};

inline int Red(Uint32 p) { return (p >> 16) & 0xFF; }
inline int Green(Uint32 p) { return (p >> 8) & 0xFF; }
inline int Blue(Uint32 p) { return p & 0xFF; }
// The largest difference of one channel.
inline int Difference(Uint32 a, Uint32 b) {
  return std::max({std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)), std::abs(Blue(a) - Blue(b))});
}

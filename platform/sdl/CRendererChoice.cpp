// The renderer choice: the setting, the display and what OpenGL says it runs on.
#include "platform/sdl/CRendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

} // namespace

bool CRendererChoice::IsSoftwareRasteriser(const std::string& glRenderer) {
  const std::string name = Lower(glRenderer);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(rasteriser) != std::string::npos) return true;
  return false;
}

CRendererChoice CRendererChoice::Choose(const char* forced, const char* named, bool headless, const GlProbe& probe) {
  const std::string setting = Lower(forced ? forced : "");
  if (setting == "software") return {Kind::Software, "forced by TARNOVIA_RENDERER"};
  if (setting == "accelerated") return {Kind::Accelerated, "forced by TARNOVIA_RENDERER"};
  const std::string driver = Lower(named ? named : "");
  if (!driver.empty())
    return {driver == "software" ? Kind::Software : Kind::Accelerated, "named by SDL_RENDER_DRIVER"};
  if (headless) return {Kind::Software, "no display"};
  const std::string gl = probe ? probe() : std::string();
  if (gl.empty()) return {Kind::Software, "no OpenGL"};
  if (IsSoftwareRasteriser(gl)) return {Kind::Software, "OpenGL here is " + gl + ", a software rasteriser"};
  return {Kind::Accelerated, "OpenGL on " + gl};
}

std::string CRendererChoice::ProbeOpenGl() {
  SDL_Window* window =
      SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return {};
  std::string name;
  if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (text) name = reinterpret_cast<const char*>(text);
    SDL_GL_DeleteContext(context);
  }
  // Destroying the OpenGL window unloads the driver again.
  SDL_DestroyWindow(window);
  return name;
}

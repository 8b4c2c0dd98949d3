// The renderer choice: the setting, the display and what OpenGL says it runs on.
#include "platform/sdl/CRendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>

#include <dlfcn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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

CRendererChoice::DisplayHold::DisplayHold() {
  if (!std::getenv("DISPLAY")) return;
  library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  using Open = void* (*)(const char*);
  auto open = reinterpret_cast<Open>(dlsym(library, "XOpenDisplay"));
  // A server that is resetting right now takes connections again a moment later.
  for (int attempt = 0; open && !display && attempt < 20; ++attempt) {
    if (attempt) SDL_Delay(50);
    display = open(nullptr);
  }
}

CRendererChoice::DisplayHold::~DisplayHold() {
  using Close = int (*)(void*);
  if (display)
    if (auto close = reinterpret_cast<Close>(dlsym(library, "XCloseDisplay"))) close(display);
  if (library) dlclose(library);
}

std::string CRendererChoice::ProbeOpenGl() {
  // A child process loads the OpenGL driver and reads its name: a software rasteriser's code and threads, tens
  // of megabytes, would otherwise stay in the game for nothing. It must run before SDL starts here, since the
  // child would share our display connection.
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return {};
  }
  if (child == 0) {
    close(channel[0]);
    const std::string name = ReadOpenGlName();
    const ssize_t written = write(channel[1], name.data(), name.size());
    _exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string name;
  char buffer[256];
  pollfd wait{channel[0], POLLIN, 0};
  // A driver that hangs is no driver to draw with.
  while (poll(&wait, 1, 5000) > 0) {
    const ssize_t got = read(channel[0], buffer, sizeof buffer);
    if (got <= 0) break;
    name.append(buffer, static_cast<size_t>(got));
  }
  close(channel[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return name;
}

std::string CRendererChoice::ReadOpenGlName() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
  SDL_Window* window =
      SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return {};
  std::string name;
  if (SDL_GL_CreateContext(window)) {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (text) name = reinterpret_cast<const char*>(text);
  }
  // The child ends right after: its context, window and display connection go with it.
  return name;
}

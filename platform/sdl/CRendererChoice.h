// Which of SDL's renderers draws the game: the OpenGL one where a graphics card runs it, SDL's software
// renderer where OpenGL itself is drawn by the processor (a software rasteriser costs several times more
// than the software renderer), or the one forced by TARNOVIA_RENDERER ("software" or "accelerated").
#pragma once

#include <functional>
#include <string>

class CRendererChoice {
public:
  enum class Kind { Accelerated, Software };

  // The name of the OpenGL renderer this display gives ("" when there is no OpenGL).
  using GlProbe = std::function<std::string()>;

  // `forced`: the environment's TARNOVIA_RENDERER; `named`: SDL's own SDL_RENDER_DRIVER, an SDL renderer
  // asked for by name (each null or empty when unset); `headless`: no display to draw on. The probe runs only
  // when the choice depends on it.
  static CRendererChoice Choose(const char* forced, const char* named, bool headless, const GlProbe& probe);
  // Reads the OpenGL renderer's name in a child process ("" when there is none). Call it before SDL_Init.
  static std::string ProbeOpenGl();
  static bool IsSoftwareRasteriser(const std::string& glRenderer);

  // A bare X server (Xvfb) resets when its last client leaves and refuses connections meanwhile: the probe's
  // leaving would fail the game's own start. Held from before the probe until SDL has its connection, a
  // connection of ours keeps the server up. Nothing happens without libX11 or a DISPLAY.
  class DisplayHold {
  public:
    DisplayHold();
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

  private:
    void* library = nullptr;
    void* display = nullptr;
  };

  Kind kind = Kind::Accelerated;
  std::string reason; // for the log: why this renderer

private:
  // In the child: a hidden window with an OpenGL context, and its renderer's name.
  static std::string ReadOpenGlName();
};

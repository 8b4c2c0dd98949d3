// Frame timing: time since start, the last frame's length, frames per second and the frame-rate limit.
#pragma once

#include <SDL.h>

class CFrameClock {
public:
  void Start();
  // Waits until a frame of at most `fps` per second may begin (0 or less: at once), then starts it.
  void BeginFrame(int fps);
  // After a pause (no focus) the next frame does not count the time spent paused.
  void Resync() { last = SDL_GetPerformanceCounter(); }

  float Time() const;
  float Delta() const { return delta; }
  int Fps() const { return fps; }

private:
  double Seconds(Uint64 from, Uint64 to) const;

  Uint64 start = 0;
  Uint64 last = 0;
  Uint64 fpsStart = 0;
  int fpsFrames = 0;
  int fps = 0;
  float delta = 0.f;
};

// Frame timing: time since start, the last frame's length, frames per second and the frame-rate limit.
#pragma once

#include <SDL.h>

class CFrameClock {
public:
  // The display's rate when it reports none.
  static constexpr int kDefaultRefresh = 60;

  // How many frames a second the limiter lets through: none are drawn that the display cannot show. `limit` is
  // the frame-rate state (0 unlimited, below 0 vsync alone); with vsync pacing the presents the limit alone is
  // the bound, otherwise the display's refresh rate (`refresh`, 0 when it reports none) caps it too. 0: no wait.
  static int PacedLimit(int limit, bool vsyncPaces, int refresh);
  // When the frame after one due at `due` and begun at `now` is due, `period` apart (all in counter ticks).
  static Uint64 NextDue(Uint64 due, Uint64 now, Uint64 period);

  void Start();
  // Waits until a frame of at most `fps` per second may begin (0 or less: at once), then starts it.
  void BeginFrame(int fps);
  // After a pause (no focus) the next frame does not count the time spent paused.
  void Resync() {
    last = SDL_GetPerformanceCounter();
    dueLimit = 0;
  }

  float Time() const;
  float Delta() const { return delta; }
  int Fps() const { return fps; }
  // Whole seconds of frames counted so far; Fps is the last of them.
  int CountedSeconds() const { return countedSeconds; }

private:
  double Seconds(Uint64 from, Uint64 to) const;
  void Wait(int fps);

  Uint64 start = 0;
  Uint64 last = 0;
  Uint64 fpsStart = 0;
  int fpsFrames = 0;
  int fps = 0;
  int countedSeconds = 0;
  float delta = 0.f;
  Uint64 due = 0;   // when the next frame may begin under the limit
  int dueLimit = 0; // the limit `due` was counted for; 0: count afresh
};

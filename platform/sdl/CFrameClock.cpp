// Frame timing on SDL's performance counter.
#include "platform/sdl/CFrameClock.h"

void CFrameClock::Start() {
  start = last = fpsStart = SDL_GetPerformanceCounter();
  fpsFrames = fps = 0;
  delta = 0.f;
}

double CFrameClock::Seconds(Uint64 from, Uint64 to) const {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float CFrameClock::Time() const { return static_cast<float>(Seconds(start, SDL_GetPerformanceCounter())); }

void CFrameClock::BeginFrame(int limit) {
  Uint64 now = SDL_GetPerformanceCounter();
  if (limit > 0) {
    const double frame = 1.0 / limit;
    // Sleep the bulk of the wait, then spin the last millisecond: SDL_Delay is coarse.
    for (double left = frame - Seconds(last, now); left > 0; left = frame - Seconds(last, now)) {
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
      now = SDL_GetPerformanceCounter();
    }
  }
  delta = static_cast<float>(Seconds(last, now));
  last = now;
  ++fpsFrames;
  if (Seconds(fpsStart, now) >= 1.0) {
    fps = fpsFrames;
    fpsFrames = 0;
    fpsStart = now;
  }
}

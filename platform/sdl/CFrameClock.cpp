// Frame timing on SDL's performance counter.
#include "platform/sdl/CFrameClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

int CFrameClock::PacedLimit(int limit, bool vsyncPaces, int refresh) {
  if (limit == 0) return 0;
  if (vsyncPaces) return std::max(limit, 0);
  const int display = refresh > 0 ? refresh : kDefaultRefresh;
  return limit > 0 ? std::min(limit, display) : display;
}

void CFrameClock::Start() {
  start = last = fpsStart = SDL_GetPerformanceCounter();
  fpsFrames = fps = countedSeconds = 0;
  delta = 0.f;
}

double CFrameClock::Seconds(Uint64 from, Uint64 to) const {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float CFrameClock::Time() const { return static_cast<float>(Seconds(start, SDL_GetPerformanceCounter())); }

void CFrameClock::Wait(int limit) {
  const double frame = 1.0 / limit;
  // Sleep for the wait: the kernel wakes us within a fraction of a millisecond. Only a wait shorter than a
  // millisecond, or what is left after waking early, is spun.
  for (double left = frame - Seconds(last, SDL_GetPerformanceCounter()); left > 0;
       left = frame - Seconds(last, SDL_GetPerformanceCounter())) {
    if (left >= 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
}

void CFrameClock::BeginFrame(int limit) {
  if (limit > 0) Wait(limit);
  const Uint64 now = SDL_GetPerformanceCounter();
  delta = static_cast<float>(Seconds(last, now));
  last = now;
  ++fpsFrames;
  if (Seconds(fpsStart, now) >= 1.0) {
    fps = fpsFrames;
    fpsFrames = 0;
    fpsStart = now;
    ++countedSeconds;
  }
}

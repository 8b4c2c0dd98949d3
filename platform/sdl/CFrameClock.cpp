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
  fpsFrames = fps = countedSeconds = dueLimit = 0;
  delta = 0.f;
}

double CFrameClock::Seconds(Uint64 from, Uint64 to) const {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float CFrameClock::Time() const { return static_cast<float>(Seconds(start, SDL_GetPerformanceCounter())); }

void CFrameClock::Wait(int limit) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 period = frequency / static_cast<Uint64>(limit);
  if (limit != dueLimit) {
    dueLimit = limit;
    due = last + period;
  }
  // Sleep for the wait: the kernel wakes us within a fraction of a millisecond. Only a wait shorter than a
  // millisecond, or what is left after waking early, is spun.
  Uint64 now = SDL_GetPerformanceCounter();
  while (now < due) {
    const Uint64 left = due - now;
    if (left * 1000 >= frequency) std::this_thread::sleep_for(std::chrono::duration<double>(Seconds(now, due)));
    now = SDL_GetPerformanceCounter();
  }
  due = NextDue(due, now, period);
}

Uint64 CFrameClock::NextDue(Uint64 due, Uint64 now, Uint64 period) {
  // A period after this frame was due, not after it began: waking a little late every time does not slow the
  // frames down. A frame later than a tenth of a period moves the schedule instead: the next one follows at
  // least nine tenths of a period after it, so no frames come in a burst to catch up.
  return std::max(due + period, now + period - period / 10);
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

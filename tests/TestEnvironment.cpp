// Every test program starts with the paths of this build and the headless SDL drivers in its environment,
// however it is run (ctest, by hand, under a debugger). Values already set win.
#include <cstdlib>

namespace {
const bool environmentSet = [] {
  setenv("TARNOVIA_GAME_DIR", TARNOVIA_TEST_GAME_DIR, 0);
  setenv("TARNOVIA_SOURCE_DIR", TARNOVIA_TEST_SOURCE_DIR, 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
} // namespace

// bench_soak [FRAMES [SEED]]: a long soak of the whole game (tests/integration/GameSoak.h) on the real SDL engine,
// offscreen, with the built pack. Prints the frames, the screens visited, the levels won and the resident memory
// over time.
#include "tests/integration/GameSoak.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Runs the soak in a fresh temporary folder, which takes both the log and the user data, and turns
// its figures into a printed report. The environment is set before the engine is created, because
// SDL reads the driver names when it starts. The inner block destroys the soak and then the engine
// before the folder is removed.
int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 100000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
  // The last argument 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  char pattern[] = "/tmp/tarnovia-soak-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string folder = pattern;
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  int status = 0;
  {
    std::unique_ptr<CSdlEngine> engine = CSdlEngine::Create();
    hgeInstall(engine.get());
    CGameSoak soak(*engine, seed, TARNOVIA_GAME_DIR, folder + "/soak.log");
    // The interval is a twentieth of the run but at least 1: 100000 frames give 5000, 10 frames
    // give 1.
    if (!soak.Run(frames, frames / 20 > 0 ? frames / 20 : 1)) {
      std::fprintf(stderr, "the game did not start; see %s/soak.log\n", folder.c_str());
      status = 1;
    }
    const CGameSoak::Figures& f = soak.Result();
    std::printf("frames %ld (%.1f s of play) in %.1f s, %.0f frames/s\n", f.frames,
                f.frames * CGameSoak::kStepMs / 1000., f.seconds, f.seconds > 0 ? f.frames / f.seconds : 0.);
    std::printf("starts %d, board moves %d (refused when clicked ten times: %d), levels won %d\n", f.starts,
                f.boardMoves, f.refusedMoves, f.levelsWon);
    std::printf("screens visited %zu:", f.screens.size());
    for (const auto& [name, count] : f.screens) std::printf(" %s (%ld)", name.empty() ? "(none)" : name.c_str(), count);
    std::printf("\nresident memory (frame: KB):");
    for (const auto& sample : f.rss) std::printf(" %ld: %ld", sample.frame, sample.kilobytes);
    std::printf("\n");
    hgeInstall(nullptr);
  }
  std::error_code ec;
  // After a failed start the folder stays, because the message points to the log in it.
  if (status == 0) std::filesystem::remove_all(folder, ec);
  return status;
}

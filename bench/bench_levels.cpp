// The level table: the level bot plays every level of the built pack in a range over a number of seeds of the
// fill, headless on the recording engine, and prints per level its stage, goal, the bot's win rate, and the
// median moves and score of its won games; then how fast the runs went.
//
//   bench_levels [--levels FIRST[-LAST]] [--seeds N] [--jobs N] [--game DIR] [--sources DIR] [--frames N] [--runs]
//
// --levels takes one level or a range (default 1-80; levels the pack lacks are skipped), --seeds the number of
// seeds 1..N (default 10), --jobs the number of processes that share the runs (default 1), --game the folder of
// the built game (default the build's own), --sources a folder of level sources whose level_NN.txt are compiled
// and played in place of the pack's levels (so a level can be tuned without building the pack), --frames the
// frames after which the bot gives a level up (default 60000, 16 minutes of play), --runs also prints every run.
// Exits non-zero when the game does not start, a source does not compile or a run gives up.
#include "game/field/level/CLevelDescription.h"
#include "tests/support/bot/HeadlessGame.h"
#include "tests/support/bot/LevelBot.h"
#include "tools/levelc/LevelSource.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Options {
  int first = 1, last = CLevelDescription::kLevelCount;
  int seeds = 10;
  int jobs = 1;
  int frames = LevelBot::kFrameBound;
  std::string gameDir = TARNOVIA_GAME_DIR;
  std::string sources;
  bool runs = false;
};

struct Run {
  int level = 0, seed = 0;
  int goalType = 0, goalCount = 0;
  BotResult result;
};

const char* const kGoalNames[] = {"explode", "word", "silver", "gold", "artefacts", "combos", "segmental", "stones"};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--runs") {
      options.runs = true;
    } else if (arg == "--levels" && value) {
      if (std::sscanf(value, "%d-%d", &options.first, &options.last) == 1) options.last = options.first;
      ++i;
    } else if (arg == "--seeds" && value) {
      options.seeds = std::atoi(value);
      ++i;
    } else if (arg == "--frames" && value) {
      options.frames = std::atoi(value);
      ++i;
    } else if (arg == "--jobs" && value) {
      options.jobs = std::atoi(value);
      ++i;
    } else if (arg == "--game" && value) {
      options.gameDir = value;
      ++i;
    } else if (arg == "--sources" && value) {
      options.sources = value;
      ++i;
    } else {
      return false;
    }
  }
  return options.first >= 1 && options.last >= options.first && options.seeds >= 1 && options.jobs >= 1 &&
         options.frames >= 1;
}

// One run as a line of text, and back: how the processes of --jobs hand their runs over.
std::string RunLine(const Run& run) {
  const BotResult& r = run.result;
  std::ostringstream out;
  out << run.level << ' ' << run.seed << ' ' << run.goalType << ' ' << run.goalCount << ' '
      << static_cast<int>(r.outcome) << ' ' << r.moves << ' ' << r.whirlwinds << ' ' << r.score << ' ' << r.frames
      << ' ' << r.reason << '\n';
  return out.str();
}

bool ReadRunLine(const std::string& line, Run& run) {
  std::istringstream in(line);
  int outcome = 0;
  BotResult& r = run.result;
  if (!(in >> run.level >> run.seed >> run.goalType >> run.goalCount >> outcome >> r.moves >> r.whirlwinds >>
        r.score >> r.frames))
    return false;
  r.outcome = static_cast<BotResult::Outcome>(outcome);
  std::getline(in >> std::ws, r.reason);
  return true;
}

// The game, with the levels of the sources folder served in place of the pack's; false with the reason on
// standard error when it does not start or a source does not compile.
bool StartGame(const Options& options, HeadlessGame& game) {
  if (!game.Started()) {
    std::fprintf(stderr, "bench_levels: %s\n", game.Error().c_str());
    return false;
  }
  if (options.sources.empty()) return true;
  for (int level = options.first; level <= options.last; ++level) {
    char name[32];
    std::snprintf(name, sizeof name, "/level_%02d.txt", level);
    std::ifstream in(options.sources + name, std::ios::binary);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    CLevelDescription compiled;
    std::string error;
    if (!CompileLevelSource(text.str(), compiled, error)) {
      std::fprintf(stderr, "bench_levels: %s%s: %s\n", options.sources.c_str(), name, error.c_str());
      return false;
    }
    game.ServeLevel(level, compiled.Serialize());
  }
  return true;
}

// Plays one run in a child forked from the started game, so that every run begins from the same state whatever
// ran before it in this process (the game keeps state between levels, and a run's moves depended on it), and a run
// that crashes is told as such rather than taking the table with it.
Run PlayRun(const Options& options, HeadlessGame& game, int level, int seed, FILE* out) {
  Run run;
  run.level = level;
  run.seed = seed;
  std::fflush(out);
  const pid_t pid = fork();
  if (pid == 0) {
    CGameProcessScreen* screen = game.OpenLevel(level, static_cast<unsigned>(seed));
    if (!screen) {
      run.result.reason = "the in-game screen does not open";
    } else {
      run.goalType = screen->GetField().GetLevel().goalType;
      run.goalCount = screen->GetField().GetLevel().goalCount;
      LevelBot bot(game);
      run.result = bot.Play(options.frames);
    }
    std::fputs(RunLine(run).c_str(), out);
    std::fflush(out);
    std::_Exit(0);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.result.reason = "the run's process ended abnormally";
    std::fputs(RunLine(run).c_str(), out);
    std::fflush(out);
  }
  return run;
}

// Plays the runs of one process: every `jobs`-th of the (level, seed) pairs from `offset`, each written to `out`.
bool PlayRuns(const Options& options, const std::vector<std::pair<int, int>>& pairs, int offset, FILE* out) {
  HeadlessGame game(options.gameDir);
  if (!StartGame(options, game)) return false;
  for (std::size_t i = offset; i < pairs.size(); i += options.jobs) {
    PlayRun(options, game, pairs[i].first, pairs[i].second, out);
    // Long tables show that they move.
    std::fprintf(stderr, "level %d seed %d: done\n", pairs[i].first, pairs[i].second);
  }
  return true;
}

// The runs of all processes, in no particular order.
bool Collect(const Options& options, const std::vector<std::pair<int, int>>& pairs, std::vector<Run>& runs) {
  std::vector<pid_t> children;
  std::vector<FILE*> pipes;
  for (int job = 0; job < options.jobs; ++job) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      close(fds[0]);
      FILE* out = fdopen(fds[1], "w");
      const bool ok = PlayRuns(options, pairs, job, out);
      std::fclose(out);
      std::_Exit(ok ? 0 : 1);
    }
    close(fds[1]);
    children.push_back(pid);
    pipes.push_back(fdopen(fds[0], "r"));
  }
  bool ok = true;
  char buffer[1024];
  for (FILE* in : pipes) {
    while (std::fgets(buffer, sizeof buffer, in)) {
      Run run;
      if (ReadRunLine(buffer, run)) runs.push_back(run);
    }
    std::fclose(in);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return ok;
}

std::string Median(std::vector<int> values) {
  if (values.empty()) return "-";
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const int twice = n % 2 ? 2 * values[n / 2] : values[n / 2 - 1] + values[n / 2];
  return twice % 2 ? std::to_string(twice / 2) + ".5" : std::to_string(twice / 2);
}

} // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: bench_levels [--levels FIRST[-LAST]] [--seeds N] [--jobs N] [--game DIR] "
                         "[--sources DIR] [--frames N] [--runs]\n");
    return 2;
  }
  std::vector<int> levels;
  {
    // Which levels the pack holds, asked of the game itself.
    HeadlessGame probe(options.gameDir);
    if (!StartGame(options, probe)) return 1;
    for (int level = options.first; level <= options.last; ++level)
      if (probe.HasLevel(level)) levels.push_back(level);
  }
  std::vector<std::pair<int, int>> pairs;
  for (int level : levels)
    for (int seed = 1; seed <= options.seeds; ++seed) pairs.emplace_back(level, seed);

  const auto start = std::chrono::steady_clock::now();
  std::vector<Run> runs;
  const bool played = Collect(options, pairs, runs);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
    return a.level != b.level ? a.level < b.level : a.seed < b.seed;
  });
  if (options.runs) {
    std::printf("level seed outcome moves whirlwinds score frames\n");
    for (const Run& run : runs) {
      const BotResult& r = run.result;
      const char* outcome = r.Won() ? "won" : r.outcome == BotResult::Outcome::Lost ? "lost" : "gave up";
      std::printf("%5d %4d %-7s %5d %10d %5d %6d %s\n", run.level, run.seed, outcome, r.moves, r.whirlwinds, r.score,
                  r.frames, r.reason.c_str());
    }
    std::printf("\n");
  }
  std::printf("| level | stage | goal | win rate | median moves | median score | lost | gave up |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  std::map<int, std::vector<const Run*>> byLevel;
  for (const Run& run : runs) byLevel[run.level].push_back(&run);
  long long frames = 0;
  int gaveUp = 0;
  for (const auto& [level, levelRuns] : byLevel) {
    std::vector<int> moves, scores;
    int won = 0, lost = 0, stuck = 0;
    for (const Run* run : levelRuns) {
      frames += run->result.frames;
      if (run->result.Won()) {
        ++won;
        moves.push_back(run->result.moves);
        scores.push_back(run->result.score);
      } else if (run->result.outcome == BotResult::Outcome::Lost) {
        ++lost;
      } else {
        ++stuck;
      }
    }
    gaveUp += stuck;
    const Run& any = *levelRuns.front();
    const int stage = CLevelDescription::LevelTable()[level - 1].stage;
    const char* goal = any.goalType >= 0 && any.goalType <= 7 ? kGoalNames[any.goalType] : "?";
    std::printf("| %d | %d | %d %s %d | %d/%zu | %s | %s | %d | %d |\n", level, stage, any.goalType, goal,
                any.goalCount, won, levelRuns.size(), Median(moves).c_str(), Median(scores).c_str(), lost, stuck);
  }
  std::printf("\n%zu runs of %zu levels in %.1f s (%d processes): %lld frames of 16 ms, %.0f frames per second, "
              "%.2f s per run\n",
              runs.size(), byLevel.size(), seconds, options.jobs, frames, seconds > 0 ? frames / seconds : 0.0,
              runs.empty() ? 0.0 : seconds * options.jobs / runs.size());
  for (const Run& run : runs)
    if (run.result.outcome == BotResult::Outcome::GaveUp)
      std::printf("gave up: level %d seed %d: %s\n", run.level, run.seed, run.result.reason.c_str());
  return played && gaveUp == 0 && runs.size() == pairs.size() ? 0 : 1;
}

// The built game, started headless as a player would start it: it runs up to its main menu and, asked to end by
// the system (SIGTERM, as at log-out), closes its screens and ends with exit code 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct GameRun {
  int exitCode = -1;
  std::string log; // standard error
};

// The game in a scratch data folder, so that its log and settings stay out of the user's.
GameRun StartGame(const std::string& arguments) {
  GameRun run;
  const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
  if (!gameDir) return run;
  char pattern[] = "/tmp/tarnovia-game-XXXXXX";
  if (!mkdtemp(pattern)) return run;
  const std::string folder = pattern;
  // The main menu waits for the player, so the system ends the game after its logos and loading screen.
  const std::string command = "XDG_DATA_HOME='" + folder + "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                              "timeout --preserve-status -s TERM 12 '" + std::string(gameDir) + "/tarnovia' " +
                              arguments + " 2>'" + folder + "/stderr'";
  const int status = std::system(command.c_str());
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  std::ifstream in(folder + "/stderr");
  std::ostringstream text;
  text << in.rdbuf();
  run.log = text.str();
  std::filesystem::remove_all(folder);
  return run;
}

} // namespace

TEST(GameStart, RunsHeadlessToTheMainMenuAndEndsWithExitCodeZero) {
  const GameRun run = StartGame("");
  EXPECT_EQ(run.exitCode, 0) << run.log;
  EXPECT_NE(run.log.find("Create screen \"main_screen\""), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Destroy screen \"main_screen\""), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("Can't start the engine"), std::string::npos) << run.log;
}

TEST(GameStart, ALevelPathWithSpacesStartsTheGameToo) {
  const GameRun run = StartGame("'levels/my level'");
  EXPECT_EQ(run.exitCode, 0) << run.log;
}

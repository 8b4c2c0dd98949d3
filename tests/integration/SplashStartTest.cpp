// The built game through its splash screens: the logos "setting.cfg" names load from the pack, and a headless
// start passes both splash screens and ends cleanly, with nothing missing from the pack.
#include "tests/integration/SdlTestEngine.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::string GameDir() {
  const char* dir = std::getenv("TARNOVIA_GAME_DIR");
  return dir ? dir : "";
}

// The values of the "File%d" keys of section "Splash", in file order.
std::vector<std::string> SplashFiles() {
  std::ifstream in(GameDir() + "/setting.cfg");
  std::vector<std::string> files;
  std::string line, section;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') section = line;
    if (section == "[Splash]" && line.rfind("File", 0) == 0) files.push_back(line.substr(line.find('=') + 1));
  }
  return files;
}

class SplashStartTest : public SdlTestEngine {};

TEST_F(SplashStartTest, TheLogosOfSettingCfgLoadFromThePack) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(engine->Resource_AttachPack((GameDir() + "/resource.dat").c_str()));
  const std::vector<std::string> files = SplashFiles();
  ASSERT_EQ(files.size(), 2u);
  for (const std::string& file : files) {
    const HTEXTURE texture = engine->Texture_Load(file.c_str());
    ASSERT_NE(texture, 0u) << file;
    EXPECT_GE(engine->Texture_GetWidth(texture, true), 400) << file;
    EXPECT_LE(engine->Texture_GetWidth(texture, true), 800) << file;
    EXPECT_LE(engine->Texture_GetHeight(texture, true), 600) << file;
    engine->Texture_Free(texture);
  }
}

TEST_F(SplashStartTest, AHeadlessStartPassesBothSplashScreensWithNothingMissing) {
  // The main menu waits for the player: the system ends the game once it is there.
  const std::string command = "XDG_DATA_HOME='" + folder + "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                              "timeout --preserve-status -s TERM 12 '" + GameDir() + "/tarnovia' 2>'" + folder +
                              "/stderr'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(folder + "/stderr");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  // In order: the logos, the loading screen, and the main menu.
  std::size_t at = 0;
  for (const char* line : {"Create screen \"splash_screen2\"", "Destroy screen \"splash_screen2\"",
                           "Create screen \"splash_screen\"", "Destroy screen \"splash_screen\"",
                           "Create screen \"main_screen\""}) {
    at = log.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << log;
  }
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
  EXPECT_EQ(log.find("Can't"), std::string::npos) << log;
}

} // namespace

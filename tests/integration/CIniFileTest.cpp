// INI values through the engine, on the file named by the INI state.
#include "tests/integration/SdlTestEngine.h"

#include <fstream>
#include <vector>

namespace {

class CIniFileTest : public SdlTestEngine {};

TEST_F(CIniFileTest, ReadsValuesAndFallsBackToDefaults) {
  std::ofstream(Path("setting.cfg")) << "[GameProcess]\nFallTime=250\nMoveTime = 0x10\nScale=1.5\n"
                                        "[Splash]\nFile1=Texture\\logo.png\nBroken=abc\n";
  HGE* hge = engine.get();
  EXPECT_EQ(hge->Ini_GetInt("GameProcess", "FallTime", 7), 7); // no file named yet
  hge->System_SetState(HGE_INIFILE, Path("setting.cfg").c_str());
  EXPECT_EQ(hge->Ini_GetInt("GameProcess", "FallTime", 7), 250);
  EXPECT_EQ(hge->Ini_GetInt("gameprocess", "falltime", 7), 250);
  EXPECT_EQ(hge->Ini_GetInt("GameProcess", "MoveTime", 7), 16);
  EXPECT_EQ(hge->Ini_GetInt("GameProcess", "Missing", 7), 7);
  EXPECT_EQ(hge->Ini_GetInt("Splash", "Broken", 7), 7);
  EXPECT_FLOAT_EQ(hge->Ini_GetFloat("GameProcess", "Scale", 0.f), 1.5f);
  EXPECT_EQ(hge->Ini_GetString("Splash", "File1", ""), "Texture\\logo.png");
  EXPECT_EQ(hge->Ini_GetString("Splash", "File2", "none"), "none");
  hge->System_SetState(HGE_INIFILE, Path("missing.cfg").c_str());
  EXPECT_EQ(hge->Ini_GetString("Splash", "File1", "none"), "none");
}

// A garbage file: one log line naming it and its first bad line, however often it is read; what parses is used.
TEST_F(CIniFileTest, AGarbageFileIsLoggedOnce) {
  const std::string logFile = Path("engine.log");
  engine->System_SetState(HGE_LOGFILE, logFile.c_str());
  std::ofstream(Path("setting.cfg")) << "[GameProcess]\nFallTime=300\n\x01\x02garbage without a key\nMoveTime=40\n";
  HGE* hge = engine.get();
  hge->System_SetState(HGE_INIFILE, Path("setting.cfg").c_str());
  EXPECT_EQ(hge->Ini_GetInt("GameProcess", "FallTime", 7), 300);
  EXPECT_EQ(hge->Ini_GetInt("GameProcess", "MoveTime", 7), 40);
  EXPECT_EQ(hge->Ini_GetString("GameProcess", "Other", "x"), "x");
  std::ifstream in(logFile);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, std::vector<std::string>{"INI file " + Path("setting.cfg") + ": line 3 is no section, key or comment"});
}

} // namespace

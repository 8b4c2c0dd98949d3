// The game on a pack whose PNG textures are all damaged, as one flipped bit or a hostile file would damage them:
// a bKGD chunk length past the end, a header claiming 60000 x 60000 pixels, another format under a PNG name. The
// frames keep running, each bad file is logged once, and SIGTERM ends the game at once.
#include "game/app/flow/CApplication.h"
#include "tests/integration/SdlTestEngine.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/Watchdog.h"

#include <zip.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

class FixedStepApplication : public CApplication {
public:
  explicit FixedStepApplication(HGE* hge) : CApplication(hge, nullptr) {}
  bool Frame(float) override { return CApplication::Frame(20.f); }
};

std::atomic<long> frames{0};

bool CountingFrame() {
  ++frames;
  return KW::HGENS::FrameFunc();
}

// A copy of the built pack with each ".png" entry replaced by one of the damaged files in turn; false when the
// pack cannot be read or written. `damaged` counts the entries replaced.
bool WriteDamagedPack(const std::string& from, const std::string& to, int& damaged) {
  static const std::string files[] = {PictureFiles::PngWithLongBackgroundChunk(), PictureFiles::PngWithHugeHeader(),
                                      PictureFiles::OtherFormatPicture()};
  int error = 0;
  zip* source = zip_open(from.c_str(), ZIP_RDONLY, &error);
  zip* target = zip_open(to.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  bool ok = source && target;
  const zip_int64_t count = ok ? zip_get_num_entries(source, 0) : 0;
  for (zip_int64_t i = 0; ok && i < count; ++i) {
    const std::string name = zip_get_name(source, static_cast<zip_uint64_t>(i), 0);
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    const std::string& bytes = files[damaged % 3];
    zip_source_t* entry = png ? zip_source_buffer(target, bytes.data(), bytes.size(), 0)
                              : zip_source_zip(target, source, static_cast<zip_uint64_t>(i), 0, 0, -1);
    ok = entry && zip_file_add(target, name.c_str(), entry, ZIP_FL_ENC_UTF_8) >= 0;
    damaged += png;
  }
  if (target && zip_close(target) != 0) ok = false;
  if (source) zip_discard(source);
  return ok;
}

class DamagedPackTest : public SdlTestEngine {};

TEST_F(DamagedPackTest, FramesRunEveryBadPictureIsLoggedOnceAndSigtermEndsTheGameAtOnce) {
  const char* gameDir = std::getenv("TARNOVIA_GAME_DIR");
  ASSERT_NE(gameDir, nullptr);
  int damaged = 0;
  ASSERT_TRUE(WriteDamagedPack(std::string(gameDir) + "/resource.dat", Path("resource.dat"), damaged));
  ASSERT_GT(damaged, 30);

  const std::string logFile = Path("game.log");
  ASSERT_TRUE(StartAsTheShell(logFile, CountingFrame));
  ASSERT_TRUE(engine->Resource_AttachPack(Path("resource.dat").c_str()));
  Watchdog watchdog("The game on a damaged pack", std::chrono::seconds(60));
  auto* application = new FixedStepApplication(engine.get());
  KW::HGENS::SetApplication(application);
  ASSERT_TRUE(application->Init());
  frames = 0;
  Clock::time_point signalled;
  std::thread terminator([&signalled] {
    std::this_thread::sleep_for(std::chrono::seconds(4));
    signalled = Clock::now();
    std::raise(SIGTERM);
  });
  engine->System_Start();
  const Clock::time_point ended = Clock::now();
  terminator.join();
  application->Shutdown();
  KW::HGENS::SetApplication(nullptr);

  EXPECT_GT(frames.load(), 100) << "frames in the 4 s before SIGTERM";
  EXPECT_LT(ended - signalled, std::chrono::milliseconds(500));

  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  EXPECT_LT(log.size(), 1u << 20);
  // Each file once, whatever asked for it how often; each kind of damage said as what it is.
  std::map<std::string, int> lines;
  std::istringstream stream(log);
  for (std::string line; std::getline(stream, line);)
    if (line.rfind("Can't load texture ", 0) == 0) ++lines[line];
  for (const auto& [line, n] : lines) EXPECT_EQ(n, 1) << line;
  for (const char* reason : {": the file ends inside a chunk", "Invalid IHDR data", ": not a PNG file"})
    EXPECT_NE(log.find(reason), std::string::npos) << reason;
  EXPECT_NE(log.find("neither Texture\\"), std::string::npos);
}

} // namespace

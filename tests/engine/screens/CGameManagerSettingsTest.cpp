// The settings file: its head, defaults, the listeners' block, damaged files and failed writes.
#include "engine/screens/CGameManager.h"

#include "core/input/CGameProperties.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

using namespace KW;
using namespace KW::HGENS;

namespace {

using Bytes = std::string;

// Loads and saves the game manager's settings as real files in the fake engine's data folder. A
// file is a head of four 32-bit values, high byte first, followed directly by a block that belongs
// to the listeners. SetUp subscribes one listener for that block and a counter for change events,
// and sets the four properties to -99 so that a value no load has set stands out. Each test then
// prepares a file, loads or saves, and compares the properties, the bytes on disk and the log.
Bytes Head(int sound, int music, int cursor, int full) {
  Bytes b;
  for (int v : {sound, music, cursor, full})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>(static_cast<unsigned>(v) >> shift);
  return b;
}

// Stands in for the player store: appends a block on save, reads it back on load.
struct BlockListener {
  Bytes block;
  // Load asks for this many bytes; a number larger than what follows the head makes the block run
  // out.
  unsigned readSize = 0;
  Bytes read;
  bool reject = false; // the block does not parse
  void Save(THolder<IDataOutputStream> out) { out->Stream().Write(block.data(), static_cast<unsigned>(block.size())); }
  void Load(THolder<IDataInputStream> in) {
    read.assign(readSize, '\0');
    // The buffer shrinks to what was really read. The lower bound of 0 matters because a negative
    // result would turn into a huge size in the cast.
    read.resize(static_cast<std::size_t>(std::max(0, in->Stream().Read(read.data(), readSize))));
    // The listener has no return value, so it reports a bad block by calling back into the manager
    // while the load is still running.
    if (reject) KW::HGENS::CGameManager::GetInstance()->RejectLoadedSettings();
  }
};

struct Counter {
  int n = 0;
  void On() { ++n; }
};

class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    manager = CGameManager::GetInstance();
    manager->GetSaveSettingsEvent().Subscribe(CreateDelegate(&listener, &BlockListener::Save));
    manager->GetLoadSettingsEvent().Subscribe(CreateDelegate(&listener, &BlockListener::Load));
    manager->GetSettingsChangedEvent().Subscribe(CreateDelegate(&changed, &Counter::On));
    properties = GetGameProperties();
    for (const char* name : {"SoundVolume", "MusicVolume", "CustomCursor", "FullScreen"}) properties->SetInt(name, -99);
  }
  void TearDown() override {
    manager->Shutdown();
    manager.Reset();
  }
  std::string Path(const char* name = "Setting") const { return hge.dataPath + name; }
  void Write(const Bytes& bytes, const char* name = "Setting") const {
    // The stream is a temporary: it closes at the end of this statement, so the bytes are on disk
    // before a load opens the file.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  Bytes ReadFile(const char* name = "Setting") const {
    std::ifstream in(Path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Same order as the arguments of Head, so expected values read the same in both.
  std::vector<int> Values() const {
    return {properties->GetInt("SoundVolume"), properties->GetInt("MusicVolume"), properties->GetInt("CustomCursor"),
            properties->GetInt("FullScreen")};
  }
  bool Exists(const char* name) const { return std::filesystem::exists(Path(name)); }

  FakeHGE hge;
  THolder<CGameManager> manager;
  THolder<CGameProperties> properties;
  BlockListener listener;
  Counter changed;
};

TEST_F(SettingsTest, WithoutAFileTheDefaultsApplyAndTheFirstSaveWritesThem) {
  manager->LoadSettings();
  EXPECT_EQ(Values(), (std::vector<int>{50, 50, 0, 1}));
  EXPECT_EQ(changed.n, 1);
  EXPECT_FALSE(hge.System_GetStateBool(HGE_WINDOWED));
  EXPECT_TRUE(listener.read.empty()); // no load listener ran
  // A file that does not exist is no damaged file, so nothing is set aside.
  EXPECT_FALSE(Exists("Setting.bad"));

  listener.block = "players";
  manager->SaveSettings();
  // The block follows the 16 bytes of the head with no length or separator between them.
  EXPECT_EQ(ReadFile(), Head(50, 50, 0, 1) + "players");
}

TEST_F(SettingsTest, TheScreenModeIsSavedFromTheEngineAndRoundTrips) {
  Write(Head(70, 20, 1, 1) + "block");
  listener.readSize = 5;
  manager->LoadSettings();
  EXPECT_EQ(Values(), (std::vector<int>{70, 20, 1, 1}));
  EXPECT_EQ(listener.read, "block");
  EXPECT_EQ(changed.n, 0); // only the defaults announce a change
  EXPECT_FALSE(hge.System_GetStateBool(HGE_WINDOWED));

  // Alt+Enter switched to a window; the variable still says full screen.
  hge.System_SetStateBool(HGE_WINDOWED, true);
  listener.block = "block";
  manager->SaveSettings();
  // The fourth value is the opposite of the engine's windowed state: windowed is true, so 0 is
  // written although the property still holds 1.
  EXPECT_EQ(ReadFile(), Head(70, 20, 1, 0) + "block");
  EXPECT_EQ(properties->GetInt("FullScreen"), 1);

  manager->LoadSettings();
  // Only this load brings the property in line with the window mode.
  EXPECT_EQ(Values(), (std::vector<int>{70, 20, 1, 0}));
  EXPECT_TRUE(hge.System_GetStateBool(HGE_WINDOWED));
}

TEST_F(SettingsTest, HeadValuesAreClampedToTheirRanges) {
  Write(Head(0x7FFFFFFF, -5, 7, -1));
  listener.reject = true; // a rejection from an earlier load does not carry over
  manager->LoadSettings();
  // remove returns true only if the file existed. The line thus proves that the rejected load set
  // the file aside, and clears it away for the last check.
  ASSERT_TRUE(std::filesystem::remove(Path("Setting.bad")));
  listener.reject = false;
  // The rejected load moved the first file away, so the second load needs a new one.
  Write(Head(0x7FFFFFFF, -5, 7, -1));
  manager->LoadSettings();
  // Each value moves to the nearest end of its range: 0x7FFFFFFF to 100, -5 to 0, 7 to 1 and -1 to
  // 0.
  EXPECT_EQ(Values(), (std::vector<int>{100, 0, 1, 0}));
  EXPECT_FALSE(Exists("Setting.bad"));
}

TEST_F(SettingsTest, DamagedFilesGiveTheDefaultsAndAreKeptAside) {
  struct Case {
    const char* what;
    Bytes bytes;
    unsigned blockRead;
    bool blockRejected;
  };
  // The head needs 16 bytes. The truncated case has 10, which is two values and half of the third.
  // The first garbage text has 27 bytes, so 11 are left for a listener that asks for 40; the
  // second has 34, so its 4 bytes can be read and only the listener's rejection marks it as
  // damaged.
  const Case cases[] = {
      {"empty", "", 0, false},
      {"truncated head", Head(10, 20, 1, 0).substr(0, 10), 0, false},
      {"garbage whose block runs out", "this is not a settings file", 40, false},
      {"garbage whose block does not read", "this is not a settings file either", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.bytes);
    listener.readSize = c.blockRead;
    listener.reject = c.blockRejected;
    changed.n = 0;
    manager->LoadSettings();
    EXPECT_EQ(Values(), (std::vector<int>{50, 50, 0, 1}));
    EXPECT_EQ(changed.n, 1);
    EXPECT_FALSE(Exists("Setting"));
    ASSERT_TRUE(Exists("Setting.bad"));
    // From the second case on, a "Setting.bad" of the case before is already there, so equal bytes
    // also show that it was replaced.
    EXPECT_EQ(ReadFile("Setting.bad"), c.bytes);
    EXPECT_TRUE(hge.HasLog("kept as Setting.bad"));
  }
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileByteForByte) {
  // 16 bytes of head and 17 of text make 33, which fits under the limit of 64 set below; the new
  // file would need 16 + 4096 = 4112.
  const Bytes old = Head(1, 2, 0, 1) + "old players block";
  Write(old);
  properties->SetInt("SoundVolume", 99);
  listener.block.assign(4096, 'x');

  // A real write error: files may not grow past 64 bytes for the length of the save.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // process.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit goes down. The hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  manager->SaveSettings();
  // The limit is lifted before the checks, since it holds for every file this process writes.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(ReadFile(), old);
  EXPECT_TRUE(hge.HasLog("Cant't Save Setting"));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(hge.dataPath)) ++files;
  EXPECT_EQ(files, 1); // no temporary file left behind
}

TEST_F(SettingsTest, WithoutADataFolderNothingIsWrittenAnywhere) {
  const std::string folder = hge.dataPath;
  hge.dataPath.clear();
  manager->SaveSettings();
  EXPECT_TRUE(hge.HasLog("Cant't Save Setting"));
  manager->LoadSettings();
  EXPECT_EQ(Values(), (std::vector<int>{50, 50, 0, 1}));
  hge.dataPath = folder;
}

// Saves killed mid-write leave "Setting.tmp.XXXXXX" files; the start-up load removes them, and nothing else.
TEST_F(SettingsTest, LoadingRemovesTheTemporaryFilesOfKilledSaves) {
  Write(Head(10, 20, 0, 1));
  for (const char* name : {"Setting.tmp.a1B2c3", "Setting.tmp.ZZZZZZ"}) Write("half a save", name);
  // Near misses: a suffix of three characters, one of seven, one of six with a hyphen in it,
  // another base name, and the file that was set aside.
  const char* kept[] = {"Setting.tmp.abc", "Setting.tmp.abcdefg", "Setting.tmp.ab-def", "Other.tmp.ABCDEF", "Setting.bad"};
  for (const char* name : kept) Write("not ours to remove", name);
  manager->LoadSettings();
  EXPECT_EQ(Values(), (std::vector<int>{10, 20, 0, 1}));
  EXPECT_FALSE(Exists("Setting.tmp.a1B2c3"));
  EXPECT_FALSE(Exists("Setting.tmp.ZZZZZZ"));
  for (const char* name : kept) EXPECT_TRUE(Exists(name)) << name;
  EXPECT_TRUE(hge.HasLog("Removed 2 temporary files of saves that did not finish"));
}

} // namespace

// Files through the engine: the zip pack by name in any case and with either separator, then the disk.
#include "tests/integration/SdlTestEngine.h"

#include <zip.h>

#include <fstream>

namespace {

// The parent folders are made first, since an ofstream does not create them and would fail without
// a word. Binary mode keeps the bytes as given.
void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The ASSERT macros return from this helper only, which is why it returns void; a failure is
// recorded, but the calling test runs on.
void MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, text] : entries) {
    // libzip keeps the buffer until zip_close.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    // The source was made with a free flag of 0, so the texts stay the caller's property and have
    // to live until the archive is closed below.
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// The bytes are copied by their reported size before the buffer goes back to the engine. An absent
// file gives "(missing)", which keeps it apart from an empty one.
std::string Loaded(HGE* hge, const std::string& name) {
  DWORD size = 0;
  void* data = hge->Resource_Load(name.c_str(), &size);
  if (!data) return "(missing)";
  std::string text(static_cast<const char*>(data), size);
  hge->Resource_Free(data);
  return text;
}

class CResourceLoaderTest : public SdlTestEngine {};

TEST_F(CResourceLoaderTest, PackFirstThenDisk) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"Binary/TextData.txt", "from the pack"}, {"Sound\\Click.ogg", "click"}, {"both.txt", "pack wins"}};
  // One entry is stored with a backslash, so the pack's own names need the same treatment as the
  // names asked for. "both.txt" also goes to the disk with other text, which shows which source
  // wins.
  MakeZip(Path("resource.dat"), entries);
  WriteFile(Path("Data/Level_01"), "level on disk");
  WriteFile(Path("both.txt"), "disk loses");
  HGE* hge = engine.get();
  EXPECT_FALSE(hge->Resource_AttachPack(Path("no pack.dat").c_str()));
  ASSERT_TRUE(hge->Resource_AttachPack(Path("resource.dat").c_str()));

  const struct {
    std::string name, expected;
  } cases[] = {
      {"Binary\\textdata.TXT", "from the pack"},
      {"binary/TextData.txt", "from the pack"},
      {"SOUND/click.ogg", "click"},
      {"both.txt", "pack wins"},
      {"data\\LEVEL_01", "level on disk"},
      {Path("Data/Level_01"), "level on disk"},
      {"Data/Level_02", "(missing)"},
      {"Binary/other.txt", "(missing)"},
  };
  // The relative disk names resolve against the current directory, so the test moves into its
  // folder. The directory belongs to the whole process and is put back for later tests; the loop
  // uses EXPECT, so a mismatch cannot skip that.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  for (const auto& c : cases) EXPECT_EQ(Loaded(hge, c.name), c.expected) << c.name;
  std::filesystem::current_path(before);
}

TEST_F(CResourceLoaderTest, RelativeNamesTryTheGameFolderThenTheCurrentDirectory) {
  WriteFile(Path("Texture/Here.txt"), "below the current directory");
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  HGE* hge = engine.get();
  EXPECT_EQ(Loaded(hge, "texture\\here.txt"), "below the current directory");
  std::filesystem::current_path(before);
  // The same name that was just found is now missing: the current directory counts at the time of
  // each load, not when the engine was made.
  EXPECT_EQ(Loaded(hge, "texture\\here.txt"), "(missing)");

  const std::string base = hge->System_GetStateString(HGE_BASEPATH);
  ASSERT_FALSE(base.empty());
  EXPECT_EQ(base.back(), '/');
  // The backslash becomes a slash, but the case of "Sub" is kept although no such file exists.
  EXPECT_EQ(hge->Resource_MakePath("Sub\\file.txt"), base + "Sub/file.txt");
}

TEST_F(CResourceLoaderTest, PackNamesMatchInAnyForm) {
  const struct {
    const char *in, *out;
  } cases[] = {{"Font\\1.FNT", "font/1.fnt"}, {"./a/B", "a/b"}, {"/x", "x"}, {"", ""}};
  // Names come out in lower case with forward slashes and without a leading "./" or "/"; an empty
  // name stays empty.
  for (const auto& c : cases) EXPECT_EQ(CZipPack::NormalName(c.in), c.out) << c.in;
}

} // namespace

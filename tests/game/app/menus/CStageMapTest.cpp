// The stage map's pixel lookup: a whole file, a short one, a missing one, and pixels off the screen.
#include "game/app/menus/CStageMap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

std::string WriteMap(const std::string& name, std::size_t size) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::vector<char> bytes(size, 0);
  // Stage 3 at column 10, rows 20-29; stage 7 in the last pixel; a byte past 127 reads as a negative stage.
  for (int y = 20; y < 30; ++y)
    if (10u * 600 + y < size) bytes[10 * 600 + y] = 3;
  if (size == 480000) {
    bytes.back() = 7;
    bytes[1] = static_cast<char>(0xFF);
  }
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(CStageMap, LooksUpColumnByColumn) {
  const std::string path = WriteMap("tarnovia-map-full.dat", 480000);
  CStageMap map;
  EXPECT_TRUE(map.Load(path));
  EXPECT_EQ(map.At(10, 20), 3);
  EXPECT_EQ(map.At(10, 29), 3);
  EXPECT_EQ(map.At(10, 30), 0);
  EXPECT_EQ(map.At(20, 10), 0); // rows and columns are not swapped
  EXPECT_EQ(map.At(799, 599), 7);
  EXPECT_EQ(map.At(0, 1), -1);
  for (auto [x, y] : {std::pair{-1, 0}, {800, 0}, {0, -1}, {0, 600}}) EXPECT_EQ(map.At(x, y), 0) << x << "," << y;
  std::remove(path.c_str());
}

TEST(CStageMap, AShortOrMissingFileLeavesTheRestWithoutStage) {
  const std::string path = WriteMap("tarnovia-map-short.dat", 10 * 600 + 25);
  CStageMap map;
  EXPECT_FALSE(map.Load(path));
  EXPECT_EQ(map.At(10, 24), 3);
  EXPECT_EQ(map.At(10, 25), 0);
  EXPECT_EQ(map.At(10, 29), 0);

  // A missing file after a good one: nothing of the old table survives.
  const std::string full = WriteMap("tarnovia-map-full2.dat", 480000);
  ASSERT_TRUE(map.Load(full));
  EXPECT_FALSE(map.Load(full + ".missing"));
  EXPECT_EQ(map.At(10, 20), 0);
  EXPECT_EQ(map.At(799, 599), 0);
  std::remove(path.c_str());
  std::remove(full.c_str());
}

} // namespace

// The stage map tool: stage shapes read from map art, their raster column by column, and their boxes.
#include "tools/stagemap/StageMapWriter.h"

#include <gtest/gtest.h>

namespace {

// Seven squares of 10 pixels in a row from (100, 50), 20 pixels apart; stage 2 is placed in the atlas at +5, +7.
std::string Art(const std::string& extra = "") {
  std::string svg = "<svg><defs>";
  for (int n = 1; n <= 7; ++n) {
    // Left edges run from 100 for stage 1 to 220 for stage 7.
    const int x = 100 + 20 * (n - 1);
    svg += "<polygon id=\"stage_" + std::to_string(n) + "\" points=\"" + std::to_string(x) + ",50 " +
           std::to_string(x + 10) + ",50 " + std::to_string(x + 10) + ",60 " + std::to_string(x) + ",60\"/>";
  }
  // `extra` follows the seven valid shapes, so a test can add a duplicate or a stray stage to art
  // that is otherwise complete.
  return svg + extra + "</defs><g id=\"place_2\" transform=\"translate(5,7)\"></g></svg>";
}

TEST(StageMapWriter, RasterisesTheShapesColumnByColumn) {
  std::vector<StageMap::Shape> shapes;
  std::string error;
  ASSERT_TRUE(StageMap::ParseShapes(Art(), shapes, error)) << error;
  ASSERT_EQ(shapes.size(), 7u);
  const std::vector<std::uint8_t> bytes = StageMap::Rasterise(shapes);
  // One byte for each pixel of an 800 by 600 map.
  ASSERT_EQ(bytes.size(), 480000u);
  // Columns are stored one after another, 600 bytes each: (100, 50) is at 100 * 600 + 50 = 60050.
  auto at = [&](int x, int y) { return bytes[static_cast<std::size_t>(x) * 600 + y]; };
  EXPECT_EQ(at(100, 50), 1);
  EXPECT_EQ(at(109, 59), 1);
  // The right edge is outside the shape: a square from 100 to 110 fills pixels 100 to 109.
  EXPECT_EQ(at(110, 55), 0);
  EXPECT_EQ(at(99, 55), 0);
  EXPECT_EQ(at(125, 55), 2);
  EXPECT_EQ(at(225, 55), 7);
  EXPECT_EQ(at(55, 125), 0); // not transposed

  // The boxes grow by 2 pixels on each side: 100 and 50 become 98 and 48, and the size 10 becomes
  // 14. Fields 4 and 5 add the atlas placement, so stage 2 gives 118 + 5 = 123 and 48 + 7 = 55.
  const std::string script = StageMap::ScriptBoxes(shapes, 2);
  EXPECT_NE(script.find("if (stage == 1) return field == 0 ? 98 : field == 1 ? 48 : field == 2 ? 14 : field == 3 ? 14"
                        " : field == 4 ? 98 : 48;"),
            std::string::npos)
      << script;
  EXPECT_NE(script.find("field == 4 ? 123 : 55;"), std::string::npos) << script; // stage 2 moved by +5, +7
}

// In the last case stage 2 is absent as well, but the bad points of stage 1 are what must be
// reported.
TEST(StageMapWriter, RefusesMissingDuplicateOrBrokenShapes) {
  const struct {
    std::string svg;
    const char* says;
  } cases[] = {
      {"<svg><polygon id=\"stage_1\" points=\"0,0 1,0 1,1\"/></svg>", "stage shape 2 is missing"},
      {Art("<polygon id=\"stage_3\" points=\"0,0 5,0 5,5\"/>"), "given twice"},
      {Art("<polygon id=\"stage_9\" points=\"0,0 5,0 5,5\"/>"), "out of range"},
      {"<svg><polygon id=\"stage_1\" points=\"0,0 1,x\"/></svg>", "stage shape 1 has no valid points"},
  };
  for (const auto& c : cases) {
    std::vector<StageMap::Shape> shapes;
    std::string error;
    EXPECT_FALSE(StageMap::ParseShapes(c.svg, shapes, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

} // namespace

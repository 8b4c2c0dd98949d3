// The level compiler: source to record, record to source, and the level file round trips through both.
#include "tools/levelc/LevelSource.h"

#include "game/field/common/FieldIds.h"

#include <gtest/gtest.h>

namespace {

// Checks the level compiler in both directions, with this source touching each kind of statement
// the first two tests rely on. CompileLevelSource turns text into a CLevelDescription,
// DumpLevelSource turns it back, and Serialize and Parse carry the record through the file's
// bytes. Later tests cover goal counts worked out from other statements, error messages, and the
// level sources in the content folder.
const char* const kSource = R"(# a small level
grid 3 4
  .   M*   M*  .
  M*  G*i  M5c (-2,7,3)
  .   M18  T-Sf .
weights 0 10 10 10 10 10
extra 0 1
word AU+00C9B
artefacts 2
pairs 1 0 1
goal 3 40   # silver
background 2
offset 120 -30
special pocket 1 0
special gate 1 3
letter A 2 1
)";

TEST(LevelSource, CompilesEveryStatement) {
  CLevelDescription l;
  std::string error;
  ASSERT_TRUE(CompileLevelSource(kSource, l, error)) << error;
  ASSERT_EQ(l.GetRowCount(), 3);
  ASSERT_EQ(l.GetColumnCount(), 4);
  // A dot is an empty cell: no substrate, no chip, no decoration. The grid is indexed by row, then
  // column.
  EXPECT_EQ(l.grid[0][0], (SLevelCell{-1, -1, 0}));
  // A cell reads as substrate, chip, decorations: G is gold, * a random chip, i ice.
  EXPECT_EQ(l.grid[1][1], (SLevelCell{SUBSTRATE_GOLD, CHIP_RANDOM, DECOR_ICE}));
  EXPECT_EQ(l.grid[1][2], (SLevelCell{SUBSTRATE_MARBLE, 5, DECOR_CHAIN_1}));
  // The bracketed form gives the three stored numbers directly, for values that the short form has
  // no letters for.
  EXPECT_EQ(l.grid[1][3], (SLevelCell{-2, 7, 3}));
  EXPECT_EQ(l.grid[2][1], (SLevelCell{SUBSTRATE_MARBLE, CHIP_LETTER, 0}));
  // Decorations are bit flags, so S and f are joined with OR; the minus sign means no chip.
  EXPECT_EQ(l.grid[2][2], (SLevelCell{SUBSTRATE_STONE, CHIP_NONE, DECOR_SIDE_CHAIN_2 | DECOR_FIRE}));
  EXPECT_EQ(l.weights, (std::vector<int>{0, 10, 10, 10, 10, 10}));
  EXPECT_EQ(l.extraValues, (std::vector<int>{0, 1}));
  // U+ takes exactly four hex digits. The B after 00C9 is a hex digit too, yet it must stay a
  // letter of the word.
  EXPECT_EQ(l.word, std::wstring(L"A\u00C9B"));
  EXPECT_EQ(l.artefactCount, 2);
  EXPECT_EQ(l.universalPairs, 1);
  EXPECT_EQ(l.goalType, 3);
  EXPECT_EQ(l.goalCount, 40);
  EXPECT_EQ(l.background, 2);
  EXPECT_EQ(l.offsetX, 120.f);
  EXPECT_EQ(l.offsetY, -30.f);
  EXPECT_EQ(l.specialCells, (std::vector<SSpecialCell>{{1, 0, BLOCK_POCKET}, {1, 3, BLOCK_GATE}}));
  // Gates are listed a second time on their own; the pocket stays in `specialCells` alone.
  EXPECT_EQ(l.gates, (std::vector<SSpecialCell>{{1, 3, BLOCK_GATE}}));
  EXPECT_EQ(l.letters, (std::vector<SLevelLetter>{{L'A', 2, 1}}));
  EXPECT_EQ(l.minRow, 0);
  EXPECT_EQ(l.maxRow, 2);
  EXPECT_EQ(l.minCol, 0);
  // The grid has four columns, but column 3 holds just two empty cells and the one with substrate
  // -2, and neither widens the used area.
  EXPECT_EQ(l.maxCol, 2);
}

TEST(LevelSource, DumpCompilesBackToTheSameRecordAndFile) {
  CLevelDescription first;
  std::string error;
  ASSERT_TRUE(CompileLevelSource(kSource, first, error)) << error;
  const std::string dump = DumpLevelSource(first);
  EXPECT_NE(dump.find("M5c"), std::string::npos);
  EXPECT_NE(dump.find("(-2,7,3)"), std::string::npos);
  EXPECT_NE(dump.find("word AU+00C9B"), std::string::npos);
  CLevelDescription second;
  ASSERT_TRUE(CompileLevelSource(dump, second, error)) << error << "\n" << dump;
  EXPECT_EQ(second, first);
  // Dumping again must give identical text, so the dump is a stable form of the level.
  EXPECT_EQ(DumpLevelSource(second), dump);

  const std::vector<std::uint8_t> bytes = first.Serialize();
  CLevelDescription read;
  ASSERT_TRUE(read.Parse(bytes.data(), bytes.size()));
  // The record read from bytes is compared through its dump, which covers what the source form can
  // express.
  EXPECT_EQ(DumpLevelSource(read), dump);
}

// Goal 6 counts the pairs (2 + 1 + 0 = 3) and goal 4 the artefacts (5), both overriding the
// written 99. Goal 2 derives nothing and keeps 99.
TEST(LevelSource, DerivedGoalCounts) {
  struct Case {
    const char* lines;
    int goalCount;
  } cases[] = {{"goal 6 99\npairs 2 1 0\n", 3}, {"goal 4 99\nartefacts 5\n", 5}, {"goal 2 99\nartefacts 5\n", 99}};
  for (const Case& c : cases) {
    CLevelDescription l;
    std::string error;
    ASSERT_TRUE(CompileLevelSource(std::string("grid 1 1\nM*\n") + c.lines, l, error)) << error;
    EXPECT_EQ(l.goalCount, c.goalCount) << c.lines;
    // The dump keeps the count the file stores, so dump then compile gives the same file byte for byte.
    const std::string dump = DumpLevelSource(l);
    // Characters 5 to 8 of the case are the goal's type and written count, such as "6 99", so the
    // dump must show 99 and not the derived 3.
    EXPECT_NE(dump.find("goal " + std::string(c.lines).substr(5, 4) + "\n"), std::string::npos) << dump;
    CLevelDescription again;
    ASSERT_TRUE(CompileLevelSource(dump, again, error)) << error;
    EXPECT_EQ(again.Serialize(), l.Serialize()) << c.lines;
  }
}

// Faults found at the end of the text, such as missing rows or no grid, name the line after the
// last one. The final three cases parse well but fail the check of the whole level, so their
// message is matched without a line.
TEST(LevelSource, ErrorsNameTheirLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"grid 1 2\nM* M*\ngoal 8 1\n", "line 3: out of range 0..7"},
      {"grid 1 2\nM*\n", "line 2: a grid row needs 2 cells"},
      {"grid 2 1\nM*\n", "line 3: the grid needs 1 more row"},
      {"grid 1 1\nX*\n", "line 2: bad cell 'X*'"},
      {"grid 1 1\nM26\n", "line 2: out of range 1..25"},
      {"grid 1 1\nM*q\n", "line 2: unknown decoration 'q'"},
      {"grid 1 1\nM*\nbogus 1\n", "line 3: unknown statement 'bogus'"},
      {"grid 1 1\nM*\nword A-B\n", "line 3: write '-' as U+XXXX"},
      {"grid 1 1\nM*\noffset 1\n", "line 3: 'offset' takes 2 values"},
      {"weights 1\n", "line 2: no grid"},
      {"grid 0 3\n", "line 1: out of range 1..64"},
      {"grid 1 1\nM*\nspecial gate 0 1\n", "the game would not load this level"},
      {"grid 1 1\nM18\n", "the game would not load this level"},
      {"grid 1 1\nM*\nletter A 1 0\n", "the game would not load this level"},
  };
  for (const Case& c : cases) {
    CLevelDescription l;
    std::string error;
    EXPECT_FALSE(CompileLevelSource(c.text, l, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
  }
}

} // namespace

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(LevelSource, ContentLevelsCompileAndRoundTrip) {
  // The tests run in tests/, one below the root.
  const char* env = std::getenv("TARNOVIA_SOURCE_DIR");
  const std::filesystem::path root = env ? env : "..";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "content/levels")) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 tests for a prefix; other files in the folder are skipped.
    if (name.rfind("level_", 0) != 0 || entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    CLevelDescription level, again;
    std::string error;
    ASSERT_TRUE(CompileLevelSource(text.str(), level, error)) << entry.path() << ": " << error;
    ASSERT_TRUE(CompileLevelSource(DumpLevelSource(level), again, error)) << entry.path() << ": " << error;
    EXPECT_EQ(again, level) << entry.path();
    ++count;
  }
  // Without a minimum, a folder with no matching files would pass with nothing checked.
  EXPECT_GE(count, 3);
}

} // namespace

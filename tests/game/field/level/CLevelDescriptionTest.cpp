// The level file's decoding with its bounds, the grid queries and the level table.
#include "game/field/level/CLevelDescription.h"

#include "game/field/common/FieldIds.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A 2 x 3 level whose cells are at (0,1), (1,1) and (1,2), with a letter chip at (1,1).
CLevelDescription SmallLevel() {
  CLevelDescription l;
  // Cells are indexed by row, then column, and hold substrate, chip type and decorations. A
  // substrate of -1 marks an unused place. The letter chip at (1, 1) needs its matching entry in
  // letters, or the parse fails.
  l.grid = {{{-1, -1, 0}, {0, 0, 0x10}, {-1, -1, 0}}, {{-1, -1, 0}, {1, CHIP_LETTER, 0x80}, {2, 5, 0x08}}};
  l.weights = {0, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
  l.extraValues = {0, 1};
  l.word = L"AB";
  l.goalType = 1;
  l.goalCount = 2;
  l.background = 4;
  l.offsetX = 100;
  // A negative offset makes sure the sign survives the round trip.
  l.offsetY = -20;
  l.specialCells = {{0, 1, BLOCK_GATE}, {1, 2, BLOCK_POCKET}};
  l.gates = {{0, 1, BLOCK_GATE}};
  l.letters = {{L'A', 1, 1}};
  // Parse works these bounds out from the cells in use, so they must be kept in step with the grid
  // above for the comparison with a parsed record to hold.
  l.minRow = 0;
  l.maxRow = 1;
  l.minCol = 1;
  l.maxCol = 2;
  return l;
}

TEST(CLevelDescription, SerializeAndParseRoundTrip) {
  const CLevelDescription original = SmallLevel();
  const std::vector<std::uint8_t> bytes = original.Serialize();
  CLevelDescription read;
  ASSERT_TRUE(read.Parse(bytes.data(), bytes.size()));
  EXPECT_EQ(read, original);
  // Writing the parsed record again must give the same bytes, which would also show a field that
  // the comparison of records overlooks.
  EXPECT_EQ(read.Serialize(), bytes);
  EXPECT_EQ(read.GetWeight(17), 3);
  // An index past the end of the list reads as 0 instead of failing.
  EXPECT_EQ(read.GetWeight(40), 0);
  EXPECT_EQ(read.GetExtraValue(1), 1);
  EXPECT_EQ(read.GetExtraValue(2), 0);
}

TEST(CLevelDescription, BoundsOfTheUsedCells) {
  CLevelDescription l = SmallLevel();
  // A cell is in use when its substrate is not negative. The one at (1, 1) has chip type 3 but
  // substrate -5, so it is left out and the bounds shrink to the single cell (1, 2).
  l.grid = {{{-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}}, {{-1, -1, 0}, {-5, 3, 0}, {0, 0, 0}}};
  // The new grid has no letter chip, so the letter that belonged to it goes as well.
  l.letters.clear();
  l.specialCells.clear();
  l.gates.clear();
  const auto bytes = l.Serialize();
  CLevelDescription read;
  ASSERT_TRUE(read.Parse(bytes.data(), bytes.size()));
  EXPECT_EQ(read.minRow, 1);
  EXPECT_EQ(read.maxRow, 1);
  EXPECT_EQ(read.minCol, 2);
  EXPECT_EQ(read.maxCol, 2);
  // Queries outside the grid, here column -1 and row 2 of a grid of two rows, answer -1 rather
  // than reading past the cells.
  EXPECT_EQ(read.GetChipType(1, -1), -1);
  EXPECT_EQ(read.GetChipType(2, 0), -1);
  // A negative substrate is kept as it was stored and is not turned into -1.
  EXPECT_EQ(read.GetSubstrate(1, 1), -5);
  EXPECT_EQ(read.GetDecorations(0, 0), 0);
}

TEST(CLevelDescription, GoalCountsDerivedForArtefactAndSegmentalGoals) {
  struct Case {
    // For type 4 the artefact count replaces the stored 99, giving 5. For type 6 the sum of the
    // pairs does, giving 2 + 1 + 0 = 3. Types 0 and 7 keep the stored number.
    int goalType, stored, artefacts, h, d, u, expected;
  } cases[] = {{4, 99, 5, 0, 0, 0, 5}, {6, 99, 1, 2, 1, 0, 3}, {0, 99, 5, 2, 1, 0, 99}, {7, 12, 0, 0, 0, 0, 12}};
  for (const Case& c : cases) {
    CLevelDescription l = SmallLevel();
    l.goalType = c.goalType;
    l.goalCount = c.stored;
    l.artefactCount = c.artefacts;
    l.horizontalPairs = c.h;
    l.diagonalPairs = c.d;
    l.universalPairs = c.u;
    const auto bytes = l.Serialize();
    CLevelDescription read;
    ASSERT_TRUE(read.Parse(bytes.data(), bytes.size()));
    EXPECT_EQ(read.goalCount, c.expected) << "goal " << c.goalType;
  }
}

TEST(CLevelDescription, MalformedFilesFailAndLeaveTheRecordUnchanged) {
  const std::vector<std::uint8_t> good = SmallLevel().Serialize();
  // Offsets into the image of SmallLevel: 4 bytes of size, 36 of cells, then the 18 weights.
  const std::size_t weightsAt = 4 + 6 * 6;
  // The letters come last: a count of 2 bytes and one entry of 6.
  const std::size_t lettersAt = good.size() - 8;
  // The special cells end where the letters begin: a 2-byte count and two entries of 6 bytes. An
  // entry stores its kind first, then row and column, so the row is 2 bytes into it and the column
  // 4.
  const std::size_t specialsAt = lettersAt - 2 - 12;
  using Edit = std::function<void(std::vector<std::uint8_t>&)>;
  // Numbers are stored high byte first, and a negative one in two's complement, so -1 is written
  // as FF FF.
  auto set16 = [](std::size_t at, int v) {
    return Edit([at, v](std::vector<std::uint8_t>& b) {
      b[at] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
      b[at + 1] = static_cast<std::uint8_t>(v & 0xFF);
    });
  };
  // Serialize writes values without checking them, so an invalid level can be built as a record
  // and turned into bytes whose other fields are still well formed.
  auto withLevel = [](std::function<void(CLevelDescription&)> change) {
    return Edit([change](std::vector<std::uint8_t>& b) {
      CLevelDescription l = SmallLevel();
      change(l);
      b = l.Serialize();
    });
  };
  struct Case {
    const char* what;
    Edit edit;
  } cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"negative rows", set16(0, -2)},
      {"no columns", set16(2, 0)},
      {"huge rows", set16(0, 30000)},
      {"weights beyond the data", set16(weightsAt, 0x7FFF)},
      {"word longer than the data", [](auto& b) { b.resize(b.size() - 40); }},
      {"special cell outside", set16(specialsAt + 2 + 2, 7)},
      {"special cell at a negative column", set16(specialsAt + 2 + 4, -1)},
      {"letter outside", set16(lettersAt + 2 + 2, 2)},
      {"letters beyond the data", set16(lettersAt, 2)},
      {"letter chip without its letter", withLevel([](CLevelDescription& l) { l.letters.clear(); })},
      {"letter at another cell", withLevel([](CLevelDescription& l) { l.letters[0].col = 2; })},
      {"goal type 8", withLevel([](CLevelDescription& l) { l.goalType = 8; })},
      {"goal type -1", withLevel([](CLevelDescription& l) { l.goalType = -1; })},
      {"chip type 26", withLevel([](CLevelDescription& l) { l.grid[1][2].chipType = 26; })},
      {"substrate 4", withLevel([](CLevelDescription& l) { l.grid[1][2].substrate = 4; })},
      {"varint of six bytes", withLevel([](CLevelDescription& l) { l.word.clear(); })},
  };
  // The last case rewrites the word's count as an overlong varint.
  for (Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    c.edit(bytes);
    if (std::string(c.what) == "varint of six bytes") {
      // Skips the weights (2 bytes of count and 18 values) and the extra values (2 and 2 values),
      // landing at 40 + 38 + 6 = 84. The word was cleared by the edit, so its count is the single
      // byte removed here.
      const std::size_t wordAt = weightsAt + 2 + 18 * 2 + 2 + 2 * 2;
      bytes.erase(bytes.begin() + wordAt);
      // Five continuation bytes and a final 0 still spell the value 0, so it is the length of the
      // encoding that must be refused.
      bytes.insert(bytes.begin() + wordAt, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00});
    }
    // The record starts out filled, so a parse that had stored some fields before failing would
    // show up in the comparison.
    CLevelDescription record = SmallLevel();
    EXPECT_FALSE(record.Parse(bytes.data(), bytes.size())) << c.what;
    EXPECT_EQ(record, SmallLevel()) << c.what;
  }
  // Every proper prefix of a good file is short.
  for (std::size_t n = 0; n < good.size(); ++n) {
    // The loop ends one byte short of the full size, since the complete file does parse.
    CLevelDescription record;
    EXPECT_FALSE(record.Parse(good.data(), n)) << "prefix of " << n;
  }
}

// What broke is named with its field and its offset in the file.
TEST(CLevelDescription, AFailedParseNamesTheFieldAndTheOffset) {
  std::vector<std::uint8_t> good = SmallLevel().Serialize();
  const std::size_t weightsAt = 4 + 6 * 6;
  const std::size_t lettersAt = good.size() - 8;
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string problem;
  };
  // The bytes 75 30 are 30000 rows. In the cut file the count and the first weight are whole and
  // the second has one byte, so the offset named is where that second weight begins, weightsAt +
  // 4.
  std::vector<Case> cases = {
      {{}, "row count at offset 0: cut short or damaged"},
      {{0x75, 0x30, 0, 1}, "row count at offset 0: value out of range"},
      {std::vector<std::uint8_t>(good.begin(), good.begin() + weightsAt + 5),
       "weights at offset " + std::to_string(weightsAt + 4) + ": cut short or damaged"},
      {good, "letters at offset " + std::to_string(lettersAt + 2) + ": outside the grid"},
  };
  // This is the low byte of the letter's row, making it row 7. The message names the start of the
  // entry, not the byte at fault.
  cases[3].bytes[lettersAt + 5] = 7;
  CLevelDescription chip26 = SmallLevel();
  chip26.grid[1][2].chipType = 26;
  // Cell (1, 2) is the sixth of the grid, so it starts at 4 + 5 * 6 = 34.
  cases.push_back({chip26.Serialize(), "grid cell at offset 34: value out of range"});
  for (const Case& c : cases) {
    CLevelDescription record;
    std::string problem;
    EXPECT_FALSE(record.Parse(c.bytes.data(), c.bytes.size(), &problem));
    EXPECT_EQ(problem, c.problem);
  }
  // Success must empty the text, so that a message from an earlier parse is not taken for a new
  // one.
  std::string problem = "stale";
  CLevelDescription record;
  EXPECT_TRUE(record.Parse(good.data(), good.size(), &problem));
  EXPECT_EQ(problem, "");
}

TEST(CLevelDescription, LevelTable) {
  const auto& table = CLevelDescription::LevelTable();
  ASSERT_EQ(table.size(), 80u);
  struct Case {
    int level, stage, inStage;
  } cases[] = {{1, 1, 1}, {6, 1, 6}, {7, 2, 1}, {14, 2, 8}, {15, 3, 1}, {66, 7, 1}, {80, 7, 15}};
  // Levels count from 1 and the table from 0. The cases sit on the edges of stages: level 6 ends
  // the first, levels 7 to 14 form the second, and level 66 opens the seventh.
  for (const Case& c : cases) {
    EXPECT_EQ(table[c.level - 1].stage, c.stage) << c.level;
    EXPECT_EQ(table[c.level - 1].levelInStage, c.inStage) << c.level;
  }
}

} // namespace

#include "core/input/CGameProperties.h"
#include "tests/support/FakeHGE.h"

namespace {

TEST(CLevelDescription, LoadReadsTheNumberedFileOrTheTestLevel) {
  FakeHGE hge;
  const auto bytes = SmallLevel().Serialize();
  hge.AddFile("Binary\\level_07", bytes);
  CLevelDescription l;
  ASSERT_TRUE(l.Load(7));
  EXPECT_EQ(l, SmallLevel());
  EXPECT_TRUE(hge.HasLog("Load level Binary\\level_07"));

  // A test level that cannot be read falls back to the numbered file.
  hge.logLines.clear();
  EXPECT_TRUE(l.Load(7, L"editor/missing.lvl"));
  EXPECT_TRUE(hge.HasLog("Can't load level editor/missing.lvl"));
  hge.AddFile("editor/mine.lvl", bytes);
  // Forget the earlier requests, so that the list checked below holds just those of the next load.
  hge.loadRequests.clear();
  (*KW::CGameProperties::GetInstance())["TestLevelFromLevelEditor"] = L"editor/mine.lvl";
  // There is no numbered file for level 3 here, so success can come from the editor's file alone.
  EXPECT_TRUE(l.Load(3));
  (*KW::CGameProperties::GetInstance())["TestLevelFromLevelEditor"] = L"";
  EXPECT_EQ(hge.loadRequests, std::vector<std::string>{"editor/mine.lvl"});

  // Missing and broken files keep the record and give the loader its buffer back.
  std::vector<std::uint8_t> broken = bytes;
  broken.resize(broken.size() / 2);
  hge.AddFile("Binary\\level_08", broken);
  // Level 8 exists but is cut in half, and level 9 was never added. Both must end in the same
  // single log line.
  for (int level : {8, 9}) {
    hge.logLines.clear();
    EXPECT_FALSE(l.Load(level));
    EXPECT_EQ(hge.CountLog("Can't load level Binary\\level_0"), 1);
    EXPECT_EQ(l, SmallLevel());
  }
  // Buffers have to be released after a failed parse as well as after a good one.
  EXPECT_EQ(hge.OutstandingLoads(), 0);
}

} // namespace

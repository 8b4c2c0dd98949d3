// The text table: byte layout, line ends, repeated keys, the 8-unit prefix and malformed files.
#include "engine/text/CTextTable.h"

#include "tests/support/FakeHGE.h"
#include "tools/texttable/TextTableWriter.h"

#include <gtest/gtest.h>

namespace {

using KW::HGENS::CTextTable;

// UTF-16LE bytes of ASCII text; '|' stands for the line feed, '~' for a carriage return.
std::string Units(const std::string& text) {
  std::string out;
  for (char c : text) {
    out.push_back(c == '|' ? '\n' : c == '~' ? '\r' : c);
    // A zero high byte after each character makes it a little-endian unit: "a|" becomes 61 00 0A
    // 00.
    out.push_back('\0');
  }
  return out;
}

const std::string kBom("\xFF\xFE", 2);

// The tests pass temporary strings and read the table afterwards, so they rely on the table
// holding its own copy of the texts.
CTextTable Parsed(const std::string& bytes) {
  CTextTable table;
  table.Parse(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return table;
}

// The text "1234" is shorter than the prefix, so it reads as empty but still counts as the third
// pair. Find gives an empty string for an unknown key too; only the count tells the two apart.
TEST(CTextTable, ReadsPairsWithEitherLineEndAndSkipsTheEightUnitPrefix) {
  const CTextTable table = Parsed(kBom + Units("play~|12345678Play~|quit|12345678Quit|short|1234|"));
  EXPECT_STREQ(table.Find("play"), L"Play");
  EXPECT_STREQ(table.Find("quit"), L"Quit");
  EXPECT_STREQ(table.Find("short"), L"");
  EXPECT_STREQ(table.Find("unknown"), L"");
  ASSERT_EQ(table.GetCount(), 3);
  EXPECT_EQ(*table.GetText(1), L"Quit");
  EXPECT_EQ(table.GetText(3), nullptr);
  EXPECT_EQ(table.GetText(-1), nullptr);
}

// The second "a" pair takes index 1 although Find never returns its text, which is why "three" is
// at index 2.
TEST(CTextTable, ARepeatedKeyKeepsItsFirstTextButEveryPairTakesAnIndex) {
  const CTextTable table = Parsed(kBom + Units("a|12345678one|a|12345678two|b|12345678three|"));
  EXPECT_STREQ(table.Find("a"), L"one");
  EXPECT_EQ(*table.GetText(2), L"three");
}

TEST(CTextTable, KeysKeepOnlyTheLowBytesOfTheirUnits) {
  // The units 0x0141 and 0x0241 share the low byte 0x41, so both keys become "kA" and the second
  // is a repeat. The explicit length 6 keeps the zero bytes inside the literals.
  std::string bytes = kBom + std::string("k\0\x41\x01\n\0", 6) + Units("12345678first|") +
                      std::string("k\0\x41\x02\n\0", 6) + Units("12345678second|");
  const CTextTable table = Parsed(bytes);
  EXPECT_STREQ(table.Find("kA"), L"first");
}

// Without the line end the unfinished key forms no pair at all; with it, the key is counted and
// its text is empty.
TEST(CTextTable, TheLastKeyNeedsALineEndToGetAnEmptyText) {
  EXPECT_EQ(Parsed(kBom + Units("a|12345678x|last")).GetCount(), 1);
  const CTextTable withEnd = Parsed(kBom + Units("a|12345678x|last|"));
  EXPECT_EQ(withEnd.GetCount(), 2);
  EXPECT_STREQ(withEnd.Find("last"), L"");
}

TEST(CTextTable, FilesOfAnotherKindAreIgnoredWhole) {
  // In order: no bytes, half a byte-order mark, the big-endian mark, and no mark at all.
  const std::string cases[] = {"", "\xFF", std::string("\xFE\xFF", 2) + Units("a|12345678x|"), Units("a|12345678x|")};
  for (const auto& bytes : cases) EXPECT_EQ(Parsed(bytes).GetCount(), 0);
  // An odd last byte is no code unit.
  EXPECT_STREQ(Parsed(kBom + Units("a|12345678xy|") + "z").Find("a"), L"xy");
}

TEST(CTextTable, ReadsWhatTheWriterWritesThroughTheResourceLoader) {
  FakeHGE hge;
  // The doubled backslash puts a backslash and an n into the text, not a line feed, so the text
  // stays on one line of the file. The accented letter checks a character outside ASCII.
  const std::vector<KW::Tools::TextEntry> entries = {{"title", L"Tarnovia"}, {"hint", L"Two\\nlines \u00e9"}};
  hge.AddFile("Binary\\textdata.txt", KW::Tools::EncodeTextTable(entries));
  CTextTable table;
  table.Load();
  EXPECT_STREQ(table.Find("title"), L"Tarnovia");
  EXPECT_EQ(*table.GetText(1), entries[1].text);
  // Load must hand the file's memory back to the resource loader once it has parsed it.
  EXPECT_EQ(hge.OutstandingLoads(), 0);
}

// A table that cannot be read whole says so in one line naming the file; what parses is still used.
TEST(CTextTable, EveryBadFileGetsOneLogLine) {
  struct Case {
    bool present;
    std::string bytes;
    const char* problem;
    int texts;
  };
  const Case cases[] = {
      {false, "", "Can't find the text table Binary\\textdata.txt", 0},
      {true, "", "The text table Binary\\textdata.txt is empty", 0},
      {true, Units("a|12345678x|"), "The text table Binary\\textdata.txt is not UTF-16 text with its byte-order mark", 0},
      {true, kBom + Units("no line end at all"), "The text table Binary\\textdata.txt holds no texts", 0},
      {true, kBom + Units("a|12345678x|") + std::string("\x01\x30\n\0", 4) + Units("12345678y|"),
       "The text table Binary\\textdata.txt: line 3, a key, is not plain text", 2},
      {true, kBom + Units("a|12345678x|") + "z", "The text table Binary\\textdata.txt ends inside a code unit", 1},
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps the log lines of one case out of the next one's count.
    FakeHGE hge;
    if (c.present) hge.AddFile("Binary\\textdata.txt", c.bytes);
    CTextTable table;
    table.Load();
    EXPECT_EQ(table.GetCount(), c.texts) << c.problem;
    ASSERT_EQ(hge.logLines.size(), 1u) << c.problem;
    // rfind from position 0 matches only at the start, so the log line may go on after the
    // expected words.
    EXPECT_EQ(hge.logLines[0].rfind(c.problem, 0), 0u) << hge.logLines[0];
  }
  // The counterpart: a well-formed table loads without a log line.
  FakeHGE hge;
  hge.AddFile("Binary\\textdata.txt", kBom + Units("a|12345678x|"));
  CTextTable good;
  good.Load();
  EXPECT_TRUE(hge.logLines.empty());
}

} // namespace

// The text table writer: source parsing, the UTF-16 byte layout and the script constants.
#include "tools/texttable/TextTableWriter.h"

#include <gtest/gtest.h>

namespace {

using KW::Tools::TextEntry;

// Follows a text table from its source to its outputs: ParseTextSource makes ordered entries,
// EncodeTextTable writes them as UTF-16 bytes, and TextIndexScript names their positions for
// scripts. Order matters throughout, because an entry's index is its place in the list.
TEST(TextTableWriter, ParsesKeysAndTextsSkippingCommentsAndBlanks) {
  std::vector<TextEntry> entries;
  std::string error;
  ASSERT_TRUE(KW::Tools::ParseTextSource("# comment\n\nplay = Play\r\nhint_1 =  Two\\nlines  \nempty =\n", entries, error))
      << error;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "play");
  EXPECT_EQ(entries[0].text, L"Play");
  // Outer spaces are trimmed, but the backslash and n stay two characters; the parser does not
  // turn them into a line break.
  EXPECT_EQ(entries[1].text, L"Two\\nlines");
  EXPECT_EQ(entries[2].text, L"");
}

TEST(TextTableWriter, RejectsBadLinesAndRepeatedKeys) {
  const char* bad[] = {"no equals sign\n", " = no key\n", "two words = x\n", "a = 1\na = 2\n"};
  for (const char* source : bad) {
    std::vector<TextEntry> entries;
    std::string error;
    EXPECT_FALSE(KW::Tools::ParseTextSource(source, entries, error)) << source;
    EXPECT_FALSE(error.empty());
  }
}

TEST(TextTableWriter, WritesLittleEndianUtf16PairsWithEightUnitPrefix) {
  const std::string bytes = KW::Tools::EncodeTextTable({{"k", std::wstring{L'A', wchar_t(0xE9)}}});
  // The length is given because the bytes contain zeros. The "0\0" pieces stay separate literals,
  // since \0 followed by 0 would be read as one octal escape.
  const std::string expected("\xFF\xFE"
                             "k\0\r\0\n\0"
                             "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0" "0\0"
                             "A\0\xE9\0\r\0\n\0",
                             2 + 6 + 16 + 8);
  EXPECT_EQ(bytes, expected);
}

TEST(TextTableWriter, ScriptConstantsCountEveryEntryButNameOnlyIdentifiers) {
  const std::string script = KW::Tools::TextIndexScript({{"first", L""}, {"not-an-id", L""}, {"third", L""}});
  EXPECT_NE(script.find("const int TEXT_first = 0;"), std::string::npos);
  // The skipped key still takes index 1, which is why `third` is 2.
  EXPECT_EQ(script.find("not-an-id"), std::string::npos);
  EXPECT_NE(script.find("const int TEXT_third = 2;"), std::string::npos);
}

} // namespace

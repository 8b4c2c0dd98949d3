// UTF-8 and UTF-16 units: round trips, surrogate pairs, malformed input.
#include "core/io/TextConversion.h"

#include <gtest/gtest.h>

TEST(TextConversion, RoundTripsEveryPlane) {
  const std::string utf8 = "Tarnovia \xC3\xA9t\xC3\xA9 \xD0\x96 \xE2\x82\xAC \xF0\x9F\x98\x80";
  const std::wstring wide = KW::Utf8ToWide(utf8);
  // The last character, U+1F600, is expected as the two units 0xD83D and 0xDE00 even where wchar_t
  // could hold it in one element.
  const std::wstring expected = {L'T', L'a', L'r', L'n', L'o', L'v', L'i', L'a', L' ', 0xE9, L't', 0xE9, L' ',
                                 0x416, L' ', 0x20AC, L' ', 0xD83D, 0xDE00};
  EXPECT_EQ(wide, expected);
  EXPECT_EQ(KW::WideToUtf8(wide), utf8);
  EXPECT_EQ(KW::Utf8ToWide(""), L"");
  EXPECT_EQ(KW::WideToUtf8(L""), "");
}

TEST(TextConversion, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::wstring wide;
  };
  const wchar_t R = 0xFFFD;
  // Each byte that cannot be part of a valid sequence yields its own U+FFFD, so the three-byte
  // encoded surrogate gives three. The literal is split before "b" because a hex escape would
  // otherwise take the b as another digit.
  for (const Case& c : {Case{"a\x80" "b", {L'a', R, L'b'}},
                        Case{"\xC0\xAF", {R, R}},                  // overlong '/'
                        Case{"\xED\xA0\x80", {R, R, R}},           // an encoded surrogate
                        Case{"\xE2\x82", {R, R}},                  // cut short at the end
                        Case{"\xF4\x90\x80\x80", {R, R, R, R}},    // beyond U+10FFFF
                        Case{"\xFF", {R}}}) {
    EXPECT_EQ(KW::Utf8ToWide(c.utf8), c.wide) << testing::PrintToString(c.utf8);
  }
}

TEST(TextConversion, LoneSurrogatesAndWideCodePoints) {
  // A surrogate without its partner becomes U+FFFD, which is EF BF BD in UTF-8, and the characters
  // around it are kept.
  EXPECT_EQ(KW::WideToUtf8(std::wstring{L'a', wchar_t(0xD800), L'b'}), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(KW::WideToUtf8(std::wstring{wchar_t(0xDC00)}), "\xEF\xBF\xBD");
  EXPECT_EQ(KW::WideToUtf8(std::wstring{wchar_t(0xD83D)}), "\xEF\xBF\xBD"); // high surrogate at the end
  // One element above 0xFFFF, possible where wchar_t has 32 bits, is encoded directly as four
  // bytes without needing a surrogate pair.
  EXPECT_EQ(KW::WideToUtf8(std::wstring{wchar_t(0x1F600)}), "\xF0\x9F\x98\x80");
}

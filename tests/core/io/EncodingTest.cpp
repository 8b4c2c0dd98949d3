// Tests of the varint, string and big-endian encodings, including data that ends early.
#include "core/io/CMemoryStream.h"
#include "core/io/Encoding.h"

#include <gtest/gtest.h>

using namespace KW;
using Bytes = std::vector<unsigned char>;

// Seven bits go into each byte, lowest group first, with the top bit set while more follow. For
// 300 the low seven bits are 0x2C, written as 0xAC, and the remaining 300 >> 7 = 2 is written as
// 0x02.
TEST(Encoding, VarUIntBytes) {
  const struct {
    unsigned value;
    Bytes bytes;
  } cases[] = {
      {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}},
      {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
  };
  for (const auto& c : cases) {
    CMemoryOutputStream out;
    EXPECT_TRUE(WriteVarUInt(c.value, out));
    EXPECT_EQ(out.bytes, c.bytes) << c.value;
    CMemoryInputStream in(c.bytes);
    // Starting at 1 proves that the zero case really writes its result.
    unsigned read = 1;
    EXPECT_TRUE(ReadVarUInt(in, read));
    EXPECT_EQ(read, c.value);
    EXPECT_EQ(in.Position(), c.bytes.size());
  }
}

TEST(Encoding, TruncatedOrOverlongVarUIntFails) {
  const struct {
    Bytes bytes;
    // How far the stream has moved when the read gives up; the bytes taken before the failure are
    // not given back.
    std::size_t consumed;
  } cases[] = {
      {{}, 0},
      {{0x80}, 1},
      {{0xAC}, 1},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 5}, // stops after 5 bytes, does not read on
  };
  for (const auto& c : cases) {
    CMemoryInputStream in(c.bytes);
    unsigned v = 0;
    EXPECT_FALSE(ReadVarUInt(in, v)) << c.bytes.size();
    EXPECT_EQ(in.Position(), c.consumed);
  }
  const Bytes partial{0x80};
  CMemoryInputStream in(partial);
  // The overload without an output parameter has no way to report failure, so a truncated number
  // reads as 0.
  EXPECT_EQ(ReadVarUInt(in), 0u);
}

TEST(Encoding, WideStringAb) {
  CMemoryOutputStream out;
  EXPECT_TRUE(WriteWString(L"Ab", out));
  // The length counts characters, not bytes, and each character follows as two bytes with the high
  // one first: 2, then 0x0041 and 0x0062.
  EXPECT_EQ(out.bytes, (Bytes{0x02, 0x00, 0x41, 0x00, 0x62}));
  CMemoryInputStream in(out.bytes);
  // The old content must be replaced, not appended to.
  std::wstring s = L"old";
  EXPECT_TRUE(ReadWString(s, in));
  EXPECT_EQ(s, L"Ab");

  CMemoryOutputStream empty;
  EXPECT_TRUE(WriteWString(L"", empty));
  EXPECT_EQ(empty.bytes, Bytes{0x00});
}

TEST(Encoding, StringsRoundTripWithHighUnits) {
  // Units are stored one by one without checking them, so a surrogate pair counts as two
  // characters and 0xFFFF survives as well.
  const std::wstring wide = {0x00E9, 0xD83D, 0xDE00, 0xFFFF};
  CMemoryOutputStream out;
  // Three strings share one stream, so each read must consume exactly its own bytes or the next
  // one starts in the wrong place.
  WriteWString(wide, out);
  WriteString("level", out);
  WriteString("", out);
  CMemoryInputStream in(out.bytes);
  std::wstring w;
  std::string a = "x", b = "x";
  EXPECT_TRUE(ReadWString(w, in));
  EXPECT_TRUE(ReadString(a, in));
  EXPECT_TRUE(ReadString(b, in));
  EXPECT_EQ(w, wide);
  EXPECT_EQ(a, "level");
  EXPECT_EQ(b, "");
  EXPECT_EQ(in.Position(), out.bytes.size());
}

TEST(Encoding, LengthBeyondTheDataFails) {
  const struct {
    Bytes bytes;
    // Chooses the reader. The same length needs twice as many bytes in wide form: a wide length of
    // 2 needs four bytes, and the case below supplies three.
    bool wide;
  } cases[] = {
      {{0x05, 'a', 'b'}, false},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, false}, // a 4 GB length must not allocate 4 GB
      {{0x02, 0x00, 0x41, 0x00}, true},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x41}, true},
      {{0x80}, false},
  };
  for (const auto& c : cases) {
    CMemoryInputStream in(c.bytes);
    if (c.wide) {
      std::wstring s = L"old";
      EXPECT_FALSE(ReadWString(s, in));
      // A failed read leaves the string empty, with neither the old text nor the part that was
      // available.
      EXPECT_TRUE(s.empty());
    } else {
      std::string s = "old";
      EXPECT_FALSE(ReadString(s, in));
      EXPECT_TRUE(s.empty());
    }
  }
}

TEST(Encoding, Int32BigEndian) {
  const struct {
    int value;
    Bytes bytes;
  } cases[] = {{258, {0, 0, 1, 2}}, {-2, {0xFF, 0xFF, 0xFF, 0xFE}}, {0, {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    CMemoryOutputStream out;
    EXPECT_TRUE(WriteInt32(c.value, out));
    EXPECT_EQ(out.bytes, c.bytes);
    CMemoryInputStream in(c.bytes);
    // A nonzero start shows that the value 0 is written too.
    std::int32_t v = 7;
    EXPECT_TRUE(ReadInt32(in, v));
    EXPECT_EQ(v, c.value);
  }
  // One byte short of the four that an Int32 needs.
  const Bytes three{1, 2, 3};
  CMemoryInputStream shortInput(three);
  std::int32_t v = 0;
  EXPECT_FALSE(ReadInt32(shortInput, v));
  std::uint16_t u = 0;
  const Bytes pair{0x12, 0x34};
  CMemoryInputStream two(pair);
  EXPECT_TRUE(ReadUInt16(two, u));
  EXPECT_EQ(u, 0x1234);
}

// Tests of the blob reader over the engine's resource loader.
#include "engine/startup/Services.h"

#include "core/io/Encoding.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

using namespace KW;

// Reads a blob to its end and past it, then checks that a failed Open, a second Open and the
// reader's release leave no load outstanding.
TEST(CBlobReader, ReadsAreClampedToTheBlob) {
  FakeHGE hge;
  // Length byte 2, then 0041 and 0062 with the high byte first, spell "Ab". The literal is split
  // so that the digits don't join the \x62 escape.
  hge.AddFile("Binary\\level_01", std::string("\x02\x00\x41\x00\x62" "0123456789", 15));
  {
    const THolder<IBlobReader> blob = CreateBlobReader();
    ASSERT_TRUE(blob->Open("binary/LEVEL_01"));
    std::wstring word;
    EXPECT_TRUE(ReadWString(word, blob->Stream()));
    EXPECT_EQ(word, L"Ab");
    EXPECT_EQ(blob->Stream().Skip(6), 6);
    char buf[10];
    // 15 bytes less 5 for the word and 6 skipped leave 4.
    EXPECT_EQ(blob->Stream().Read(buf, 10), 4); // 4 bytes before the end
    EXPECT_EQ(std::string(buf, 4), "6789");
    EXPECT_EQ(blob->Stream().Skip(1), 0);

    EXPECT_FALSE(blob->Open("Binary\\level_02")); // frees the first blob
    EXPECT_EQ(blob->Stream().Read(buf, 1), 0);
    EXPECT_EQ(hge.OutstandingLoads(), 0);
    ASSERT_TRUE(blob->Open("Binary\\level_01"));
    EXPECT_EQ(hge.OutstandingLoads(), 1);
  }
  EXPECT_EQ(hge.OutstandingLoads(), 0);
  EXPECT_EQ(hge.refCount, 0);
}

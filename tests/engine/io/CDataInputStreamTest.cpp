// Tests of the input file stream: reads and skips report what they really did.
#include "engine/startup/Services.h"

#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace KW;

TEST(CDataInputStream, ReadsAndSkipsStopAtTheEnd) {
  TempFolder dir;
  dir.Write("f", "abcdef");
  const THolder<IDataInputStream> in = CreateDataInputStream();
  ASSERT_TRUE(in->Open(dir.File("f")));
  char buf[8] = {};
  EXPECT_EQ(in->Stream().Read(buf, 2), 2);
  EXPECT_EQ(std::string(buf, 2), "ab");
  EXPECT_EQ(in->Stream().Skip(1), 1);
  EXPECT_EQ(in->Stream().Skip(10), 3); // three bytes were left
  EXPECT_EQ(in->Stream().Read(buf, 4), 0);

  const THolder<IDataInputStream> again = CreateDataInputStream();
  ASSERT_TRUE(again->Open(dir.File("f")));
  EXPECT_EQ(again->Stream().Read(buf, 8), 6); // what was really read, not what was asked
  EXPECT_EQ(std::string(buf, 6), "abcdef");
}

TEST(CDataInputStream, MissingFileFailsToOpen) {
  TempFolder dir;
  const THolder<IDataInputStream> in = CreateDataInputStream();
  EXPECT_FALSE(in->Open(dir.File("missing")));
  char b;
  EXPECT_EQ(in->Stream().Read(&b, 1), 0);
  EXPECT_EQ(in->Stream().Skip(3), 0);
}

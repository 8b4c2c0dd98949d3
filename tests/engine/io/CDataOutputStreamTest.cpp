// Tests of the output file stream: the target changes only on a successful Close, and failures are reported.
#include "engine/startup/Services.h"

#include "tests/engine/support/TempFolder.h"

#include "core/io/Encoding.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace KW;

// Checks that output collects in a temporary file beside the target and replaces it when the
// stream is closed or released. A failed Open or write is reported through the return values and
// the log, and after a failed write the old contents stay whole.
TEST(CDataOutputStream, ReplacesTheTargetOnlyOnClose) {
  FakeHGE hge;
  TempFolder dir;
  dir.Write("Setting", "old contents");
  const THolder<IDataOutputStream> out = CreateDataOutputStream();
  ASSERT_TRUE(out->Open(dir.File("Setting")));
  EXPECT_EQ(WriteInt32(258, out->Stream()), true);
  EXPECT_EQ(out->Stream().Skip(2), 2);
  EXPECT_EQ(dir.Read("Setting"), "old contents"); // still whole while writing
  EXPECT_EQ(dir.Count(), 2);                      // the temporary file beside it
  EXPECT_TRUE(out->Close());
  // 258 is 0x0102, written high byte first as 0 0 1 2; the skip of two adds two zero bytes.
  EXPECT_EQ(dir.Read("Setting"), std::string("\0\0\1\2\0\0", 6));
  EXPECT_EQ(dir.Count(), 1);
  EXPECT_FALSE(out->Close()); // closed already
}

TEST(CDataOutputStream, OpeningEmptiesAndReleasingWithoutCloseFinishes) {
  FakeHGE hge;
  TempFolder dir;
  dir.Write("a", "old");
  {
    const THolder<IDataOutputStream> out = CreateDataOutputStream();
    ASSERT_TRUE(out->Open(dir.File("a")));
    EXPECT_TRUE(out->Close());
  }
  EXPECT_EQ(dir.Read("a"), "");
  {
    const THolder<IDataOutputStream> out = CreateDataOutputStream();
    ASSERT_TRUE(out->Open(dir.File("a")));
    // No Close follows, so the end of this block releases the stream, and that alone must put
    // "new" in place.
    out->Stream().Write("new", 3);
  }
  EXPECT_EQ(dir.Read("a"), "new");
}

TEST(CDataOutputStream, OpenInAMissingFolderFails) {
  FakeHGE hge;
  TempFolder dir;
  const THolder<IDataOutputStream> out = CreateDataOutputStream();
  EXPECT_FALSE(out->Open(dir.File("missing/Setting")));
  EXPECT_TRUE(hge.HasLog("Can't create file"));
  // After a failed Open the stream can still be called: it writes nothing and Close reports
  // failure.
  EXPECT_EQ(out->Stream().Write("x", 1), 0);
  EXPECT_FALSE(out->Close());
}

TEST(CDataOutputStream, FailedWriteLeavesTheOldFileWhole) {
  FakeHGE hge;
  TempFolder dir;
  const std::string old(100, 'o');
  dir.Write("Setting", old);
  // A file-size limit makes the write itself fail (EFBIG), as a full disk would.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process, so it is ignored to let the write return an error
  // instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  const THolder<IDataOutputStream> out = CreateDataOutputStream();
  ASSERT_TRUE(out->Open(dir.File("Setting")));
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again. 64 bytes cannot fit in 16.
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string big(64, 'n');
  const int written = out->Stream().Write(big.data(), static_cast<unsigned>(big.size()));
  const bool closed = out->Close();
  // The limit covers the whole process, so it is lifted before the checks below, which may write
  // output of their own.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_LT(written, 64);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(hge.HasLog("Can't write file"));
  EXPECT_EQ(dir.Read("Setting"), old);
  EXPECT_EQ(dir.Count(), 1); // the temporary file is gone
}

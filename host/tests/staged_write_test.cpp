/*
 * Checks a write that goes to a temporary file beside the target and takes the target's place only
 * at Commit. The calls run Open, Write, Commit; before Commit, destroying the object or calling
 * RemoveStagedTemporaries deletes the temporary file. Every test gets a new directory and counts
 * its entries to see whether anything was left over.
 */
#include "host/staged_write.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class StagedWriteTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string that ends in
    // them; afterwards pattern holds the real directory name.
    std::string pattern = (fs::temp_directory_path() / "staged-write-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  fs::path dir_;
};

TEST_F(StagedWriteTest, TheTargetAppearsWholeOnlyAtCommitAndTheTemporaryFileIsNew) {
  const std::string target = (dir_ / "a.txt").string();
  std::ofstream(target) << "old";
  StagedWrite file(target);
  std::string error;
  ASSERT_TRUE(file.Open(&error)) << error;
  // A fresh regular file beside the target, not a link, under a name of its own.
  struct stat st {};
  ASSERT_EQ(lstat(file.temporaryPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(fs::path(file.temporaryPath()).parent_path(), dir_);
  ASSERT_TRUE(file.Write("new bytes", 9, &error)) << error;
  EXPECT_EQ(Read(target), "old");
  ASSERT_TRUE(file.Commit(&error)) << error;
  EXPECT_EQ(Read(target), "new bytes");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(StagedWriteTest, AWriteDroppedOrInterruptedLeavesNothingBehind) {
  {
    // The inner scope ends without a Commit, so the destructor has to clean up.
    StagedWrite dropped((dir_ / "b.txt").string());
    ASSERT_TRUE(dropped.Open(nullptr));
    ASSERT_TRUE(dropped.Write("x", 1, nullptr));
  }
  EXPECT_EQ(Entries(), 0u);
  StagedWrite open((dir_ / "c.txt").string());
  ASSERT_TRUE(open.Open(nullptr));
  EXPECT_EQ(Entries(), 1u);
  // What a signal handler does before the program exits.
  RemoveStagedTemporaries();
  EXPECT_EQ(Entries(), 0u);
}

TEST_F(StagedWriteTest, FailuresNameTheTargetAndTheSystemsReason) {
  const std::string missing = (dir_ / "no" / "d.txt").string();
  // The temporary file would go into the same missing folder, so Open fails already.
  StagedWrite nowhere(missing);
  std::string error;
  EXPECT_FALSE(nowhere.Open(&error));
  EXPECT_EQ(error, missing + ": cannot be written: No such file or directory");

  fs::create_directory(dir_ / "e.txt");
  StagedWrite overFolder((dir_ / "e.txt").string());
  ASSERT_TRUE(overFolder.Open(&error)) << error;
  // Open only made a file beside the folder, so the clash shows up here. The failed Commit also
  // removes that file, as overFolder is still alive when the entries are counted.
  EXPECT_FALSE(overFolder.Commit(&error));
  EXPECT_EQ(error, (dir_ / "e.txt").string() + ": cannot be put in place: Is a directory");
  EXPECT_EQ(Entries(), 1u);  // the folder alone
}

}  // namespace

/*
 * Checks how builder arrays count live bytes, respect the memory budget and report refused
 * allocations. Byte counts are compared with a value taken at the start, so bytes already live do
 * not matter.
 */
#include "builder/builder_array.h"

#include <gtest/gtest.h>

#include <utility>

#include "host/memory_budget.h"

namespace {

class BuilderArrayTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too, so a test's budget or planned failure does not carry over to
  // the next.
  void TearDown() override {
    SetMemoryBudgetBytes(0);
    FailBuilderAllocationAt(0);
  }
};

TEST_F(BuilderArrayTest, LiveBytesFollowEveryArrayFromAllocationToItsOwnersEnd) {
  const int64_t start = BuilderLiveBytes();
  {
    BuilderArray<double> a = AllocateBuilderArrayOf<double>(100);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.size(), 100);
    // 100 doubles of 8 bytes; the empty array below is valid yet adds nothing.
    EXPECT_EQ(BuilderLiveBytes(), start + 800);
    BuilderArray<int> b = AllocateBuilderArrayOf<int>(0);
    EXPECT_TRUE(b);
    EXPECT_EQ(b.size(), 0);
    BuilderArray<double> moved = std::move(a);
    EXPECT_EQ(moved.size(), 100);
    EXPECT_EQ(BuilderLiveBytes(), start + 800);
    moved = AllocateBuilderArrayOf<double>(10);  // the old array goes
    EXPECT_EQ(BuilderLiveBytes(), start + 80);
    moved.reset();
    EXPECT_EQ(moved.size(), 0);
    EXPECT_EQ(BuilderLiveBytes(), start);
  }
  EXPECT_EQ(BuilderLiveBytes(), start);
}

TEST_F(BuilderArrayTest, AnArrayThatWouldExceedTheBudgetIsRefused) {
  // The first 600 bytes leave 400, so 401 is refused and 400 fits. Releasing the first array makes
  // room for 600 again.
  SetMemoryBudgetBytes(uint64_t(BuilderLiveBytes()) + 1000);
  BuilderArray<char> first = AllocateBuilderArrayOf<char>(600);
  ASSERT_TRUE(first);
  EXPECT_FALSE(AllocateBuilderArrayOf<char>(401));
  BuilderArray<char> second = AllocateBuilderArrayOf<char>(400);  // exactly at the budget
  EXPECT_TRUE(second);
  first.reset();
  EXPECT_TRUE(AllocateBuilderArrayOf<char>(600));
}

TEST_F(BuilderArrayTest, RefusedSizesAreEmptyAndCountNothing) {
  const int64_t start = BuilderLiveBytes();
  EXPECT_FALSE(AllocateBuilderArrayOf<double>(-1));
  // The byte size is 2^64 - 8, which does not fit a signed 64-bit count.
  EXPECT_FALSE(AllocateBuilderArrayOf<double>(INT64_MAX / 4));
  FailBuilderAllocationAt(2);
  EXPECT_TRUE(AllocateBuilderArrayOf<int>(4));
  const BuilderArray<int> failed = AllocateBuilderArrayOf<int>(4);
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.size(), 0);
  // Counts the successful and the failed request since the failure was planned, not the two sizes
  // refused earlier.
  EXPECT_EQ(BuilderAllocationCount(), 2);
  EXPECT_EQ(BuilderLiveBytes(), start);
}

}  // namespace

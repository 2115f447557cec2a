/*
 * Checks how BitArray counts, resizes and refuses bad indices, with sizes on both sides of 64.
 */
#include "host/bitarray.h"

#include <gtest/gtest.h>

namespace {

TEST(BitArrayTest, SetClearAndCountAcrossWordBoundaries) {
  BitArray bits(130);
  bits.Set(0);
  bits.Set(63);
  bits.Set(64);
  bits.Set(129);
  EXPECT_EQ(bits.NumberSet(), 4);
  EXPECT_EQ(bits[64], 1);
  bits.Clear(64);
  EXPECT_EQ(bits[64], 0);
  bits.SetAll();
  // Exactly 130 means that SetAll leaves no stray bits counted past the size.
  EXPECT_EQ(bits.NumberSet(), 130);
  bits.ClearAll();
  EXPECT_TRUE(bits.IsEmpty());
}

TEST(BitArrayTest, SetSizeKeepsOrDropsBitsAndNewBitsAreClear) {
  BitArray bits(10);
  bits.SetAll();
  bits.SetSize(5, 1);
  EXPECT_EQ(bits.NumberSet(), 5);
  bits.SetSize(70, 1);
  EXPECT_EQ(bits.NumberSet(), 5);
  EXPECT_EQ(bits[69], 0);
  // Without the second argument the old bits go, although the size stays 70.
  bits.SetSize(70);
  EXPECT_EQ(bits.NumberSet(), 0);
  EXPECT_EQ(bits.GetSize(), 70);
}

TEST(BitArrayDeathTest, IndexOutsideTheSizeStopsWithAMessage) {
  BitArray bits(4);
  EXPECT_DEATH(bits.Set(4), "index 4 outside a size of 4");
  EXPECT_DEATH((void)bits[-1], "index -1");
}

}  // namespace

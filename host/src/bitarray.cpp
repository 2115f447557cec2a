/*
 * Keeps a row of bits packed into 64-bit words, with bit i in word i / 64 at position i % 64.
 * Access by index first passes Check, which aborts the process on a bad index. Operations that can
 * leave bits beyond the size finish with TrimTail, and NumberSet relies on that when it counts
 * whole words.
 */
#include "host/bitarray.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWordBits = 64;

std::size_t WordsFor(int n) {
  // Rounds up to whole words: 64 bits need 1, 65 need (65 + 63) / 64 = 2, and 0 need none.
  return static_cast<std::size_t>((n + kWordBits - 1) / kWordBits);
}

}  // namespace

void BitArray::Check(int i) const {
  if (i < 0 || i >= size_) {
    std::fprintf(stderr, "host: BitArray index %d outside a size of %d\n", i, size_);
    std::abort();
  }
}

// Bits past size_ in the last word stay clear, so counts and comparisons need no mask.
void BitArray::TrimTail() {
  const int used = size_ % kWordBits;
  // For a size of 70, used is 6 and the mask keeps the low 6 bits. A remainder of 0 means a full
  // last word, which must stay whole.
  if (used != 0 && !words_.empty()) words_.back() &= (std::uint64_t{1} << used) - 1;
}

void BitArray::SetSize(int n, int keep) {
  if (n < 0) n = 0;
  if (!keep) words_.clear();
  size_ = n;
  words_.resize(WordsFor(n), 0);
  TrimTail();
}

void BitArray::Set(int i) {
  Check(i);
  words_[i / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
}

void BitArray::Clear(int i) {
  Check(i);
  words_[i / kWordBits] &= ~(std::uint64_t{1} << (i % kWordBits));
}

void BitArray::SetAll() {
  for (auto& w : words_) w = ~std::uint64_t{0};
  TrimTail();
}

void BitArray::ClearAll() {
  for (auto& w : words_) w = 0;
}

int BitArray::operator[](int i) const {
  Check(i);
  return static_cast<int>((words_[i / kWordBits] >> (i % kWordBits)) & 1u);
}

int BitArray::NumberSet() const {
  int n = 0;
  for (auto w : words_) n += std::popcount(w);
  return n;
}

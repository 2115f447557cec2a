// A resizable array of bits.
//
// An index outside 0 .. GetSize() - 1 is a caller's error: the host stops with a message
// naming the index and the size.
#pragma once

#include <cstdint>
#include <vector>

class BitArray {
 public:
  BitArray() = default;
  explicit BitArray(int n) { SetSize(n); }

  int GetSize() const { return size_; }
  // keep FALSE clears every bit; TRUE keeps the bits below the new size (new ones are clear).
  void SetSize(int n, int keep = 0);

  void Set(int i);
  void Set(int i, int b) { b ? Set(i) : Clear(i); }
  void Clear(int i);
  void SetAll();
  void ClearAll();
  int operator[](int i) const;

  int NumberSet() const;
  bool IsEmpty() const { return NumberSet() == 0; }
  bool AnyBitSet() const { return !IsEmpty(); }

  bool operator==(const BitArray& b) const = default;

 private:
  void Check(int i) const;
  void TrimTail();

  int size_ = 0;
  std::vector<std::uint64_t> words_;
};

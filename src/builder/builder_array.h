// The builder's arrays: every one comes from AllocateBuilderArray and is owned by a
// BuilderArray, whose deleter carries the array's size so that the live bytes stay counted.
// An array is refused when the live bytes would exceed the process's memory budget: on this
// platform the kernel grants what it cannot hold and kills the process later, so a generation
// that would not fit must fail here, cleanly, as an allocation does on the host's own platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

// nullptr when count x size does not fit the platform's size type, would take the live bytes
// over the budget, or the heap refuses it. Free with FreeBuilderArray and the same byte count.
void* AllocateBuilderArray(int64_t count, size_t size);
void FreeBuilderArray(void* p, size_t bytes);

// Bytes held by builder arrays that have not been freed.
int64_t BuilderLiveBytes();

// Tests: the k-th allocation from now (k >= 1) fails; 0 turns failing off. The count restarts.
void FailBuilderAllocationAt(int64_t k);
// Allocations asked for since the last FailBuilderAllocationAt.
int64_t BuilderAllocationCount();

struct BuilderArrayDeleter {
  size_t bytes = 0;
  void operator()(void* p) const { FreeBuilderArray(p, bytes); }
};

// One array of count trivial items; empty after a refused allocation. It reads as the plain
// pointer the stages index, so that only ownership changes hands.
template <typename T>
class BuilderArray {
 public:
  BuilderArray() = default;
  BuilderArray(T* items, int64_t count)
      : items_(items, BuilderArrayDeleter{items ? size_t(count) * sizeof(T) : 0}) {}

  T* get() const { return items_.get(); }
  operator T*() const { return items_.get(); }
  int64_t size() const { return items_ ? int64_t(items_.get_deleter().bytes / sizeof(T)) : 0; }
  void reset() { items_.reset(); }
  void swap(BuilderArray& other) { items_.swap(other.items_); }

 private:
  std::unique_ptr<T[], BuilderArrayDeleter> items_;
};

template <typename T>
BuilderArray<T> AllocateBuilderArrayOf(int64_t count) {
  return BuilderArray<T>(static_cast<T*>(AllocateBuilderArray(count, sizeof(T))), count);
}

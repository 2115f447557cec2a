/*
 * Wraps malloc and free with a running total of live bytes, checked against the memory budget
 * before each allocation, and a request counter that can make one chosen request fail.
 */
#include "builder/builder_array.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "host/memory_budget.h"

namespace {

// Plain globals: every allocation is made on the generation's own thread, in a fixed order.
int64_t g_allocations = 0;
int64_t g_failAt = 0;
int64_t g_liveBytes = 0;

}  // namespace

void* AllocateBuilderArray(int64_t count, size_t size) {
  ++g_allocations;
  // Refused requests count too, as the counter has already risen.
  if (g_failAt > 0 && g_allocations == g_failAt) return nullptr;
  if (count < 0 || size == 0) return nullptr;
  if (uint64_t(count) > std::numeric_limits<size_t>::max() / size) return nullptr;
  const size_t bytes = size_t(count) * size;
  const uint64_t budget = MemoryBudgetBytes();
  // Testing bytes first keeps the unsigned subtraction from wrapping: with budget 100 and 80 live,
  // 30 more is refused because 80 > 70.
  if (bytes > budget || uint64_t(g_liveBytes) > budget - bytes) return nullptr;
  // A zero count still gets a non-null pointer, yet adds 0 to the live bytes.
  void* p = std::malloc(std::max<size_t>(bytes, 1));
  if (p != nullptr) g_liveBytes += int64_t(bytes);
  return p;
}

void FreeBuilderArray(void* p, size_t bytes) {
  if (p == nullptr) return;
  g_liveBytes -= int64_t(bytes);
  std::free(p);
}

int64_t BuilderLiveBytes() {
  return g_liveBytes;
}

void FailBuilderAllocationAt(int64_t k) {
  g_failAt = k;
  g_allocations = 0;
}

int64_t BuilderAllocationCount() {
  return g_allocations;
}

#include "host/memory_budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>

namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

std::atomic<std::uint64_t> setBudget{0};

std::uint64_t PhysicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return kUnlimited;
  return std::uint64_t(pages) * std::uint64_t(pageSize);
}

std::uint64_t AddressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnlimited;
  return std::uint64_t(limit.rlim_cur);
}

// cgroup v2 first, then v1; "max" or a missing file means no limit.
std::uint64_t ControlGroupLimit() {
  for (const char* path :
       {"/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory/memory.limit_in_bytes"}) {
    FILE* f = std::fopen(path, "r");
    if (!f) continue;
    unsigned long long value = 0;
    const int read = std::fscanf(f, "%llu", &value);
    std::fclose(f);
    if (read == 1 && value > 0) return value;
  }
  return kUnlimited;
}

}  // namespace

std::uint64_t SystemMemoryLimitBytes() {
  return std::min({PhysicalMemory(), AddressSpaceLimit(), ControlGroupLimit()});
}

std::uint64_t MemoryBudgetBytes() {
  const std::uint64_t set = setBudget.load(std::memory_order_relaxed);
  return set != 0 ? set : SystemMemoryLimitBytes();
}

void SetMemoryBudgetBytes(std::uint64_t bytes) {
  setBudget.store(bytes, std::memory_order_relaxed);
}

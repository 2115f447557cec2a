#include "edgegradient/edge_distance_lookup.h"

#include <mutex>

EdgeDistanceEntry* LookUpEdgeCache(EdgeCacheEntries& cache, Quillon::CMutex& lock,
                                   const EdgeConditions& conditions, std::uint32_t handle,
                                   TimeValue t) {
  std::lock_guard<Quillon::CMutex> guard(lock);
  // Only the handle is the key: neither the time nor the settings.
  for (const std::unique_ptr<EdgeDistanceEntry>& entry : cache) {
    if (entry->nodeHandle == handle) return entry.get();
  }
  std::unique_ptr<EdgeDistanceEntry> built = MakeEdgeDistanceEntry(handle, conditions, t);
  if (built == nullptr) return nullptr;
  // Joins the cache only when complete; the pointer is taken before the lock goes.
  cache.push_back(std::move(built));
  return cache.back().get();
}

#include "edgegradient/edge_distance_lookup.h"

#include <mutex>

EdgeDistanceEntry* LookUpEdgeCache(EdgeDistanceCache& cache, Quillon::CMutex& lock,
                                   const EdgeConditions& conditions, std::uint32_t handle,
                                   TimeValue t) {
  // Only the handle is the key: neither the time nor the settings. Every sample after a node's
  // first comes back here, so it must not wait for the lock.
  if (EdgeDistanceEntry* published = cache.Find(handle)) return published;
  std::lock_guard<Quillon::CMutex> guard(lock);
  // Another thread may have built it while this one waited.
  if (EdgeDistanceEntry* published = cache.Find(handle)) return published;
  std::unique_ptr<EdgeDistanceEntry> built = MakeEdgeDistanceEntry(handle, conditions, t);
  if (built == nullptr) return nullptr;
  // Joins the cache only when complete.
  return cache.Publish(std::move(built));
}

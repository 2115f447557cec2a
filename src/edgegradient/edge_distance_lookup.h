// The texture map's lookup of a node's entry in its edge cache.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "edgegradient/edge_distance_entry.h"
#include "locking/mutex.h"

using EdgeCacheEntries = std::vector<std::unique_ptr<EdgeDistanceEntry>>;

// The entry of the node with that handle, built now (from conditions, at t) when the cache has
// none; none when the node is not found or has no object. The lock is held for the search and
// the build, so every other thread of the map waits while one entry is built; it is released
// on every way out, an exception included.
EdgeDistanceEntry* LookUpEdgeCache(EdgeCacheEntries& cache, Quillon::CMutex& lock,
                                   const EdgeConditions& conditions, std::uint32_t handle,
                                   TimeValue t);

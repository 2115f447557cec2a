// The texture map's lookup of a node's entry in its edge cache.
#pragma once

#include <cstdint>

#include "edgegradient/edge_distance_cache.h"
#include "locking/mutex.h"

// The entry of the node with that handle, built now (from conditions, at t) when the cache has
// none; none when the node is not found or has no object. A published entry is found without
// the lock. Otherwise the lock is held for a second search and the build, so no two threads
// build one node and every other thread that misses waits; it is released on every way out,
// an exception included.
EdgeDistanceEntry* LookUpEdgeCache(EdgeDistanceCache& cache, Quillon::CMutex& lock,
                                   const EdgeConditions& conditions, std::uint32_t handle,
                                   TimeValue t);

/*
 * Holds the map's cache lock in one thread while a second calls ClearEdgeCache, to show that the
 * two cached entries survive until the lock is released.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "edgegradient/gradient_edge.h"

namespace {

TEST(GradientEdgeCacheTest, ClearEdgeCacheWaitsForTheCacheLock) {
  GradientEdge* map = new GradientEdge;
  map->edgeCache.Publish(std::make_unique<EdgeDistanceEntry>());
  map->edgeCache.Publish(std::make_unique<EdgeDistanceEntry>());

  map->cacheLock.lock();  // as a render thread building an entry would
  std::atomic<bool> cleared{false};
  std::thread updater([&] {
    map->ClearEdgeCache();
    cleared = true;
  });
  // Gives the updater time to reach the lock; a slow start can't fail the test, since cleared then
  // stays false.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(cleared.load());
  EXPECT_EQ(map->edgeCache.size(), 2u);
  map->cacheLock.unlock();
  updater.join();

  EXPECT_TRUE(cleared.load());
  EXPECT_TRUE(map->edgeCache.empty());
  // The lock is free again.
  EXPECT_TRUE(map->cacheLock.trylock());
  map->cacheLock.unlock();
  map->DeleteMe();
}

}  // namespace

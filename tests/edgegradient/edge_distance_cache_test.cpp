/*
 * Checks how a map builds an edge entry at the first lookup of a node handle, keeps it, and hands
 * it back whatever time is asked for. A lookup that finds no object stores nothing and can be
 * repeated, and a build that throws must release the cache lock. The scene objects count
 * evaluations, builds and live copies, which shows work the returned entry does not. Nodes belong
 * to the global host, which is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <new>
#include <thread>

#include "edgegradient/edge_distance_fixture.h"
#include "edgegradient/gradient_edge_fixture.h"
#include "host/interface.h"
#include "host/node.h"

namespace {

using namespace edge_distance_test;
using gradient_edge_test::GradientEdgeFixture;

class EdgeCacheTest : public GradientEdgeFixture {
 protected:
  void SetUp() override { ResetHost(); }
  void TearDown() override {
    // The base fixture goes first, so that its teardown still meets the host as the test left it.
    GradientEdgeFixture::TearDown();
    ResetHost();
  }

  INode* AddNode(Object* obj) { return GetCOREInterface()->CreateObjectNode(obj); }
};

TEST_F(EdgeCacheTest, SecondLookupAtAnotherTimeReusesTheEntryWithoutEvaluating) {
  auto* obj = new CountingTriObject(MakePlane(2));
  INode* node = AddNode(obj);
  EdgeDistanceEntry* first = map->FindOrCreateEdgeEntry(node->GetHandle(), 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->nodeHandle, node->GetHandle());
  EXPECT_EQ(first->object, obj);
  // A 2 x 2 plane has 6 horizontal and 6 vertical visible edges; the 4 diagonals are hidden and
  // left out.
  EXPECT_EQ(first->segments.size(), 12u);
  const int evals = obj->evals.load();
  // The object's results hold only at their own time, so evaluating the node at 4800 would raise
  // evals.
  EXPECT_EQ(map->FindOrCreateEdgeEntry(node->GetHandle(), 4800), first);
  EXPECT_EQ(obj->evals.load(), evals);
  EXPECT_EQ(map->edgeCache.size(), 1u);
}

TEST_F(EdgeCacheTest, EntryCopiesTheMapsConditionsAtItsBuild) {
  map->conditions.openEdges = 1;
  INode* node = AddNode(new CountingTriObject(MakePlane(2)));
  EdgeDistanceEntry* entry = map->FindOrCreateEdgeEntry(node->GetHandle(), 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->conditions.openEdges, 1);
  // Only the outline is open: 4 sides of 2 edges. The 4 inner edges have a face on each side.
  EXPECT_EQ(entry->segments.size(), 8u);
}

TEST_F(EdgeCacheTest, MissingNodeOrEmptyWorldStateGivesNoEntryAndIsRetried) {
  EXPECT_EQ(map->FindOrCreateEdgeEntry(0x7FFFFFF0u, 0), nullptr);
  INode* empty = AddNode(nullptr);
  EXPECT_EQ(map->FindOrCreateEdgeEntry(empty->GetHandle(), 0), nullptr);
  EXPECT_TRUE(map->edgeCache.empty());
  // The handle is the same as before, so a remembered failure would show here.
  empty->SetObjectRef(new CountingTriObject(MakePlane(1)));
  EdgeDistanceEntry* entry = map->FindOrCreateEdgeEntry(empty->GetHandle(), 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->segments.size(), 4u);
}

TEST_F(EdgeCacheTest, ObjectWithoutAnyMeshGivesAnEntryAnsweringFar) {
  INode* node = AddNode(new MeshlessObject);
  EdgeDistanceEntry* entry = map->FindOrCreateEdgeEntry(node->GetHandle(), 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(entry->object, nullptr);
  EXPECT_TRUE(entry->segments.empty());
  EXPECT_TRUE(entry->cells.empty());
  Point3 q;
  EXPECT_EQ(entry->NearestEdgeDistance(Point3(0, 0, 0), q), 1.0e9f);
}

TEST_F(EdgeCacheTest, ConvertedCopyIsCollectedThenDeleted) {
  auto* obj = new ConvertibleObject(MakePlane(2));
  INode* node = AddNode(obj);
  EdgeDistanceEntry* entry = map->FindOrCreateEdgeEntry(node->GetHandle(), 0);
  ASSERT_NE(entry, nullptr);
  // The entry names the node's own object, not the converted copy, which is gone by now.
  EXPECT_EQ(entry->object, obj);
  // 12 visible edges and 4 diagonals.
  EXPECT_EQ(entry->segments.size(), 16u);  // a polygon mesh keeps its hidden diagonals
  EXPECT_EQ(obj->conversions.load(), 1);
  EXPECT_EQ(obj->copiesAlive.load(), 0);
}

TEST_F(EdgeCacheTest, ClearedCacheBuildsAgain) {
  auto* obj = new CountingTriObject(MakePlane(1));
  INode* node = AddNode(obj);
  ASSERT_NE(map->FindOrCreateEdgeEntry(node->GetHandle(), 0), nullptr);
  map->ClearEdgeCache();
  EXPECT_TRUE(map->edgeCache.empty());
  ASSERT_NE(map->FindOrCreateEdgeEntry(node->GetHandle(), 0), nullptr);
  EXPECT_EQ(obj->builds.load(), 2);
}

TEST_F(EdgeCacheTest, FailedBuildLeavesTheLockFreeAndNoEntry) {
  INode* failing = AddNode(new ConvertibleObject(MakePlane(1), /*throws=*/true));
  INode* fine = AddNode(new CountingTriObject(MakePlane(1)));
  EXPECT_THROW(map->FindOrCreateEdgeEntry(failing->GetHandle(), 0), std::bad_alloc);

  bool acquired = false;
  // Tried from another thread, because a lock that lets its owner in again would tell nothing
  // here.
  std::thread other([&] {
    acquired = map->cacheLock.trylock();
    if (acquired) map->cacheLock.unlock();
  });
  other.join();
  EXPECT_TRUE(acquired);
  EXPECT_EQ(map->edgeCache.Find(failing->GetHandle()), nullptr);
  EXPECT_NE(map->FindOrCreateEdgeEntry(fine->GetHandle(), 0), nullptr);
}

}  // namespace

/*
 * Checks that many threads sharing one map build each node's edge entry once per frame and get the
 * same result as a single thread. One test goes through whole renders and compares images; the
 * other calls the map's lookup directly from threads released together. Both rely on build
 * counters in the scene's objects, which are zeroed after each check so that the next measurement
 * starts from nothing.
 */
#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

#include "edgegradient/gradient_edge_shade_fixture.h"
#include "host/renderer.h"

namespace {

using namespace gradient_edge_shade_test;

// Three nodes share the fixture's map: an open plane, a closed tetrahedron and an object that has
// to be converted to a mesh. The last two have transforms of their own, so mixing up nodes would
// change the image.
class ShadeThreadsTest : public ShadeFixture {
 protected:
  void SetUp() override {
    ShadeFixture::SetUp();
    SetDistance(0.3f);
    tri = new CountingTriObject(MakePlane(4));
    nodes.push_back(GetCOREInterface()->CreateObjectNode(tri));
    closed = new CountingTriObject(MakeTetrahedron());
    nodes.push_back(GetCOREInterface()->CreateObjectNode(closed));
    Matrix3 tm = ScaleMatrix(Point3(2, 2, 2)) * TransMatrix(Point3(5, 1, 0.5f));
    nodes.back()->SetNodeTM(0, tm);
    converted = new ConvertibleObject(MakePlane(3));
    nodes.push_back(GetCOREInterface()->CreateObjectNode(converted));
    tm = RotateZMatrix(0.4f) * TransMatrix(Point3(-4, 3, 0.25f));
    nodes.back()->SetNodeTM(0, tm);
  }

  std::vector<RenderItem> Items() {
    std::vector<RenderItem> items;
    for (INode* n : nodes) items.push_back({n, map});
    return items;
  }

  // Call it after every render or round: it also zeroes the counters, and a skipped call would add
  // its builds to the next check.
  void ExpectOneBuildPerNodePerFrame(int frames) {
    EXPECT_EQ(tri->builds.load(), frames);
    EXPECT_EQ(closed->builds.load(), frames);
    EXPECT_EQ(converted->builds.load(), frames);
    tri->builds = 0;
    closed->builds = 0;
    converted->builds = 0;
  }

  CountingTriObject* tri = nullptr;
  CountingTriObject* closed = nullptr;
  ConvertibleObject* converted = nullptr;
  std::vector<INode*> nodes;
};

TEST_F(ShadeThreadsTest, EightAndFifteenThreadsBuildEachEntryOncePerFrameAndMatchOneThread) {
  RenderSettings s;
  s.width = 96;
  s.height = 64;
  // Four times make four frames, hence four builds per node in each render.
  s.times = {0, 160, 320, 480};
  for (bool bump : {false, true}) {
    s.bump = bump;
    s.threads = 1;
    const std::vector<RenderImage> one = RenderTopView(Items(), s);
    ExpectOneBuildPerNodePerFrame(4);
    for (int threads : {8, 15}) {
      s.threads = threads;
      const std::vector<RenderImage> many = RenderTopView(Items(), s);
      ExpectOneBuildPerNodePerFrame(4);
      ASSERT_EQ(many.size(), one.size());
      for (size_t f = 0; f < one.size(); ++f) {
        EXPECT_TRUE(one[f] == many[f]) << threads << " threads, frame " << f;
      }
    }
  }
  // Conversion makes temporary copies; none may outlive the renders.
  EXPECT_EQ(converted->copiesAlive.load(), 0);
}

TEST_F(ShadeThreadsTest, ConcurrentLookupsShareOneBuildPerHandlePerRound) {
  constexpr int kThreads = 12;
  constexpr int kRounds = 5;
  // One row per thread. Each thread writes only its own row and the rows are read after join, so
  // no lock is needed.
  std::vector<std::vector<EdgeDistanceEntry*>> got(kThreads,
                                                   std::vector<EdgeDistanceEntry*>(nodes.size()));
  for (int round = 0; round < kRounds; ++round) {
    // Holds the threads until all twelve have started, so that their lookups overlap instead of
    // running one after another.
    std::barrier start(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        for (size_t k = 0; k < nodes.size(); ++k) {
          // Thread 0 visits nodes 0, 1, 2 and thread 1 visits 1, 2, 0, so different entries are
          // requested at the same moment.
          const size_t n = (k + static_cast<size_t>(i)) % nodes.size();  // different orders
          got[i][n] = map->FindOrCreateEdgeEntry(nodes[n]->GetHandle(), 10 * round);
        }
      });
    }
    for (std::thread& t : threads) t.join();
    ExpectOneBuildPerNodePerFrame(1);
    for (size_t n = 0; n < nodes.size(); ++n) {
      ASSERT_NE(got[0][n], nullptr);
      EXPECT_EQ(got[0][n]->nodeHandle, nodes[n]->GetHandle());
      // The same pointer in every thread shows that they share one entry, not equal copies.
      for (int i = 1; i < kThreads; ++i) EXPECT_EQ(got[i][n], got[0][n]);
    }
    EXPECT_EQ(map->edgeCache.size(), nodes.size());
    // Empties the cache so that the next round has to build again. The pointers in got must not be
    // followed after this; the next round overwrites them.
    map->ClearEdgeCache();
  }
}

}  // namespace

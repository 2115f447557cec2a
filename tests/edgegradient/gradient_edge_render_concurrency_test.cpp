// Sixteen render threads share one map over two nodes whose entries are built during the
// render; a second render that would empty the map's cache waits until the first has ended.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "edgegradient/gradient_edge_shade_fixture.h"
#include "host/renderer.h"

namespace {

using namespace gradient_edge_shade_test;

// Both nodes carry the same map, so render threads compete for that map's cache as well as for the
// building of each node's entry.
class RenderSharingTest : public ShadeFixture {
 protected:
  void SetUp() override {
    ShadeFixture::SetUp();
    SetDistance(0.4f);
    for (int i = 0; i < 2; ++i) {
      objects[i] = new CountingTriObject(MakePlane(3 + i));
      nodes[i] = GetCOREInterface()->CreateObjectNode(objects[i]);
    }
    Matrix3 tm = RotateZMatrix(0.3f) * TransMatrix(Point3(3.5f, 1, 0.2f));
    nodes[1]->SetNodeTM(0, tm);
    settings.width = 80;
    settings.height = 72;
    settings.threads = 16;
    // Three times make three frames, so one render should build three entries for each node and
    // six in total.
    settings.times = {0, 160, 320};
  }

  std::vector<RenderItem> Items() const { return {{nodes[0], map}, {nodes[1], map}}; }

  // Reads and zeroes the counter in one atomic step, so each call reports the builds since the
  // previous one. Called as a bare statement, it throws away the count of an earlier render.
  int Builds(int i) { return objects[i]->builds.exchange(0); }

  CountingTriObject* objects[2] = {nullptr, nullptr};
  INode* nodes[2] = {nullptr, nullptr};
  RenderSettings settings;
};

TEST_F(RenderSharingTest, SixteenThreadsShareOneMapAndMatchOneThread) {
  for (bool bump : {false, true}) {
    settings.bump = bump;
    RenderSettings one = settings;
    one.threads = 1;
    const std::vector<RenderImage> expected = RenderTopView(Items(), one);
    // The single-threaded reference render built entries too; without this reset the counts
    // checked below would include them.
    Builds(0);
    Builds(1);
    const std::vector<RenderImage> got = RenderTopView(Items(), settings);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Builds(i), 3) << "node " << i << ": one build a frame";
    ASSERT_EQ(got.size(), expected.size());
    for (size_t f = 0; f < got.size(); ++f) EXPECT_TRUE(got[f] == expected[f]) << "frame " << f;
  }
}

TEST_F(RenderSharingTest, ARenderThatWouldClearTheCacheWaitsForTheRunningOne) {
  RenderSettings one = settings;
  one.threads = 1;
  const std::vector<RenderImage> expected = RenderTopView(Items(), one);
  Builds(0);
  Builds(1);

  std::vector<RenderImage> got;
  std::thread render([&] { got = RenderTopView(Items(), settings); });
  // Waits for the first build, which shows that the render thread is really under way before the
  // sample is requested. Without the wait the sample could run first and the test would prove
  // nothing about waiting.
  while (objects[0]->builds.load() == 0 && objects[1]->builds.load() == 0) {
    std::this_thread::yield();
  }
  // The sample slot updates the map, which empties its cache: only after the render.
  RenderMtlEditorSample(map, 4);
  // Read before join on purpose: after join the count would be complete whether or not the sample
  // had waited. Two nodes over three frames give 6, and a smaller number means that the sample
  // returned in the middle of the render.
  const int builtBefore = objects[0]->builds.load() + objects[1]->builds.load();
  render.join();
  EXPECT_EQ(builtBefore, 6) << "every frame of the render was done before the update";
  ASSERT_EQ(got.size(), expected.size());
  for (size_t f = 0; f < got.size(); ++f) EXPECT_TRUE(got[f] == expected[f]) << "frame " << f;
}

}  // namespace

// Renders that share a map take turns, so a map is never updated while a frame shades with it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "grid_mesh.h"
#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/renderer.h"
#include "host/shading.h"

namespace {

// Tells whether it was ever updated while a frame shaded with it, or shaded outside a frame.
class WatchingMap : public Texmap {
 public:
  AColor EvalColor(ShadeContext&) override {
    if (!FrameShadingWith(this)) shadedOutsideAFrame = true;
    ++shading;
    std::this_thread::sleep_for(std::chrono::microseconds(20));
    --shading;
    return AColor(0.5f, 0.5f, 0.5f, 1.0f);
  }
  void Update(TimeValue, Interval&) override {
    if (FrameShadingWith(this) || shading.load() != 0) updatedWhileShading = true;
    ++updates;
  }

  std::atomic<int> shading{0};
  std::atomic<int> updates{0};
  std::atomic<bool> updatedWhileShading{false};
  std::atomic<bool> shadedOutsideAFrame{false};
};

INode* Square() {
  TriObject* tri = CreateNewTriObject();
  tri->GetMesh() = Grid(1, 1);
  return GetCOREInterface()->CreateObjectNode(tri);
}

TEST(RenderTurns, RendersAndSampleSlotsSharingAMapNeverUpdateItWhileAFrameShades) {
  ResetHost();
  INode* node = Square();
  auto* shared = new WatchingMap;
  auto* own = new WatchingMap;
  RenderSettings s;
  s.width = 12;
  s.height = 12;
  s.threads = 4;
  s.times = {0, 10, 20};
  std::vector<std::thread> callers;
  for (int i = 0; i < 3; ++i) {
    callers.emplace_back([&] { RenderTopView({{node, shared}}, s); });
    callers.emplace_back([&] { RenderMtlEditorSample(shared, 3); });
  }
  // A render with a map of its own does not wait for the others.
  callers.emplace_back([&] { RenderTopView({{node, own}}, s); });
  for (std::thread& t : callers) t.join();
  EXPECT_FALSE(shared->updatedWhileShading.load());
  EXPECT_FALSE(shared->shadedOutsideAFrame.load());
  EXPECT_EQ(shared->updates.load(), 3 * 3 + 3);
  EXPECT_FALSE(FrameShadingWith(shared));
  shared->DeleteThis();
  own->DeleteThis();
  ResetHost();
}

}  // namespace

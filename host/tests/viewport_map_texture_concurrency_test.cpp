// A render waits to start while the viewport is asking one of its maps for its texture.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/renderer.h"
#include "host/viewport.h"

namespace {

// Holds the viewport's request until released; counts its updates.
class SlowDisplayMap : public Texmap {
 public:
  BOOL SupportTexDisplay() override { return TRUE; }
  DWORD_PTR GetActiveTexHandle(TimeValue, TexHandleMaker&) override {
    asking = true;
    while (!release) std::this_thread::yield();
    updatesSeenWhileAsking = updates.load();
    return 1;
  }
  void Update(TimeValue, Interval&) override { ++updates; }

  std::atomic<bool> asking{false};
  std::atomic<bool> release{false};
  std::atomic<int> updates{0};
  int updatesSeenWhileAsking = -1;
};

TEST(ViewportMapTextureThreads, RenderWaitsForTheViewportsRequestToEnd) {
  ResetHost();
  auto* map = new SlowDisplayMap;
  TriObject* tri = CreateNewTriObject();
  Mesh& m = tri->GetMesh();
  m.setNumVerts(3);
  m.setVert(0, 0, 0, 0);
  m.setVert(1, 1, 0, 0);
  m.setVert(2, 0, 1, 0);
  m.setNumFaces(1);
  m.faces[0].setVerts(0, 1, 2);
  INode* node = GetCOREInterface()->CreateObjectNode(tri);
  node->SetTexmap(map);
  node->ShowTexmapInViewport(TRUE);

  ViewExp vpt(16, 16);
  std::thread viewport([&] { DrawScene(*GetCOREInterface(), vpt); });
  while (!map->asking) std::this_thread::yield();
  std::thread render([&] {
    RenderSettings s;
    s.width = 4;
    s.height = 4;
    s.threads = 2;
    RenderTopView({{node, map}}, s);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  map->release = true;
  viewport.join();
  render.join();
  EXPECT_EQ(map->updatesSeenWhileAsking, 0);
  EXPECT_EQ(map->updates.load(), 1);
  ResetHost();  // the node was the map's one holder
}

}  // namespace

#include "scene_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "scene_builder.h"
#include "scene_reader.h"

namespace {

constexpr const char* kScene = R"({"nodes": [
    {"name": "Ring", "spline": {"polylines": [{"points": [[0, 0, 0], [4, 0, 0], [4, 4, 0]], "closed": true}]}},
    {"name": "Plate", "parent": "Ring", "transform": [[1, 0, 0], [0, 1, 0], [0, 0, 1], [0, 0, 5]],
     "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]}}]})";

class SceneSnapshotTest : public testing::Test {
 public:
  void SetUp() override {
    ResetHost();
    BuildScene(GetCOREInterface(), ReadSceneDescription(kScene, "s.json"));
  }
  void TearDown() override { ResetHost(); }

  INode* Ring() { return GetCOREInterface()->GetRootNode()->GetChildNode(0); }
  INode* Plate() { return Ring()->GetChildNode(0); }
};

TEST_F(SceneSnapshotTest, TakesTheTreeDepthFirstWithWhatEachObjectHolds) {
  const SceneSnapshot s = TakeSnapshot(GetCOREInterface());
  ASSERT_EQ(s.nodes.size(), 2u);
  EXPECT_EQ(s.nodes[0].name, "Ring");
  ASSERT_TRUE(s.nodes[0].shape.has_value());
  EXPECT_TRUE((*s.nodes[0].shape)[0].IsClosed());
  EXPECT_EQ(s.nodes[1].parent, "Ring");
  ASSERT_TRUE(s.nodes[1].mesh.has_value());
  EXPECT_EQ(s.nodes[1].mesh->getNumFaces(), 1);
  EXPECT_EQ(FirstDifference(s, TakeSnapshot(GetCOREInterface())), "");
}

// Each change to the scene after the first snapshot must be found and named.
TEST_F(SceneSnapshotTest, NamesTheNodeAndTheFirstDifference) {
  struct Case {
    const char* change;
    std::function<void(SceneSnapshotTest&)> apply;
    const char* expected;
  };
  const Case cases[] = {
      {"moved vertex",
       [](SceneSnapshotTest& t) { static_cast<TriObject*>(t.Plate()->GetObjectRef())->GetMesh().setVert(2, 0, 1, 1e-6f); },
       "node \"Plate\": mesh vertex 2 (0, 1, 0) became (0, 1, 9.99999997e-07)"},
      {"changed face",
       [](SceneSnapshotTest& t) { static_cast<TriObject*>(t.Plate()->GetObjectRef())->GetMesh().faces[0].setSmGroup(1); },
       "node \"Plate\": mesh face 0 smoothing group 0 became 1"},
      {"opened polyline",
       [](SceneSnapshotTest& t) { static_cast<SplineShape*>(t.Ring()->GetObjectRef())->shape[0].Open(); },
       "node \"Ring\": shape polylines differ"},
      {"renamed", [](SceneSnapshotTest& t) { t.Plate()->SetName("Dish"); },
       "node 1 \"Plate\" came back as \"Dish\""},
      {"moved", [](SceneSnapshotTest& t) { Matrix3 m = TransMatrix(Point3(0, 0, 1)); t.Ring()->SetNodeTM(0, m); },
       "node \"Ring\": transform differs"},
      {"recoloured", [](SceneSnapshotTest& t) { t.Ring()->SetWireColor(1); }, "node \"Ring\": wire colour differs"},
      {"selected", [](SceneSnapshotTest& t) { t.Plate()->SetSelected(TRUE); }, "node \"Plate\": selection differs"},
      {"deleted", [](SceneSnapshotTest& t) { GetCOREInterface()->DeleteNode(t.Plate()); },
       "the scene had 2 nodes and came back with 1"},
  };
  for (const Case& c : cases) {
    ResetHost();
    BuildScene(GetCOREInterface(), ReadSceneDescription(kScene, "s.json"));
    const SceneSnapshot before = TakeSnapshot(GetCOREInterface());
    c.apply(*this);
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(GetCOREInterface())), c.expected) << c.change;
  }
}

}  // namespace

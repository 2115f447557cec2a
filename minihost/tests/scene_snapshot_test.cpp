/*
 * Takes a snapshot of a scene, alters the live scene in one respect and checks that
 * FirstDifference names that change in exact words. Scenes are written as JSON and go through
 * ReadSceneDescription and BuildScene; those with a terrain also go through RunSteps, which
 * generates its surface. The host scene is shared global state, so the table-driven tests reset
 * and rebuild it for each case before taking the first snapshot. The fixtures build on one
 * another: the draped scene uses the module session of the terrain fixture.
 */
#include "scene_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/interface.h"
#include "host/node.h"
#include "host/object.h"
#include "host/paramblock.h"
#include "module_session.h"
#include "render_mesh.h"
#include "scene_builder.h"
#include "scene_reader.h"
#include "step_runner.h"
#include "terrain_class.h"
#include "texture_map_builder.h"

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

  // Ring and Plate look the node up by position on each call instead of keeping a pointer, since a
  // rebuild replaces the nodes. Plate is Ring's child, so it is reached through Ring and not from
  // the root.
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
  // Two snapshots of an untouched scene give an empty string, which is how FirstDifference reports
  // that they agree.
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
       [](SceneSnapshotTest& t) {
         // The comparison has no tolerance: a shift of one millionth counts. The message prints
         // nine significant digits, enough to tell any two floats apart, so the float nearest to
         // 1e-6 shows as 9.99999997e-07.
         static_cast<TriObject*>(t.Plate()->GetObjectRef())->GetMesh().setVert(2, 0, 1, 1e-6f);
       },
       "node \"Plate\": mesh vertex 2 (0, 1, 0) became (0, 1, 9.99999997e-07)"},
      {"changed face",
       [](SceneSnapshotTest& t) {
         static_cast<TriObject*>(t.Plate()->GetObjectRef())->GetMesh().faces[0].setSmGroup(1);
       },
       "node \"Plate\": mesh face 0 smoothing group 0 became 1"},
      {"opened polyline",
       [](SceneSnapshotTest& t) {
         static_cast<SplineShape*>(t.Ring()->GetObjectRef())->shape[0].Open();
       },
       "node \"Ring\": shape polylines differ"},
      {"renamed", [](SceneSnapshotTest& t) { t.Plate()->SetName("Dish"); },
       "node 1 \"Plate\" came back as \"Dish\""},
      {"moved",
       [](SceneSnapshotTest& t) {
         Matrix3 m = TransMatrix(Point3(0, 0, 1));
         t.Ring()->SetNodeTM(0, m);
       },
       "node \"Ring\": transform differs"},
      {"recoloured", [](SceneSnapshotTest& t) { t.Ring()->SetWireColor(1); },
       "node \"Ring\": wire colour differs"},
      {"selected", [](SceneSnapshotTest& t) { t.Plate()->SetSelected(TRUE); },
       "node \"Plate\": selection differs"},
      {"deleted", [](SceneSnapshotTest& t) { GetCOREInterface()->DeleteNode(t.Plate()); },
       "the scene had 2 nodes and came back with 1"},
  };
  for (const Case& c : cases) {
    // Starting from a fresh scene keeps one case's change out of the next. The cast to TriObject
    // or SplineShape in the cases is unchecked and relies on the object kinds given in kScene.
    ResetHost();
    BuildScene(GetCOREInterface(), ReadSceneDescription(kScene, "s.json"));
    const SceneSnapshot before = TakeSnapshot(GetCOREInterface());
    c.apply(*this);
    // The first snapshot must still hold the old values after the live objects were edited in
    // place, or no change would show.
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(GetCOREInterface())), c.expected) << c.change;
  }
}

// A scene without texture maps, built and its steps run.
void BuildAndRun(const SceneDescription& scene) {
  SceneMaps maps;
  const SceneNodes nodes = BuildScene(GetCOREInterface(), scene);
  RunSteps(GetCOREInterface(), scene, StepContext{nodes, maps, "."});
}

// A generated terrain through the real module: its mesh as the renderer gets it and its block.
class TerrainSnapshotTest : public testing::Test {
 public:
  static constexpr const char* kTerrainScene = R"({"nodes": [
      {"name": "a", "spline": {"polylines": [{"points": [[-10, -10, 0], [10, -10, 0], [10, 10, 5], [-10, 10, 5]], "closed": true}]}},
      {"name": "b", "spline": {"polylines": [{"points": [[-3, 0, 9], [3, 0, 9]]}]}},
      {"name": "t", "terrain": {"iterations": 3, "splines": ["a", "b"]}}],
      "steps": [{"kind": "generate", "node": "t"}]})";

  void Build() {
    const SceneDescription scene = ReadSceneDescription(kTerrainScene, "t.json");
    BuildAndRun(scene);
  }
  // Node t is the third root node, after the two splines, hence index 2. Reordering the nodes in
  // the scene text would break this lookup.
  INode* Terrain() { return GetCOREInterface()->GetRootNode()->GetChildNode(2); }
  IParamBlock2* Block() { return Terrain()->GetObjectRef()->GetParamBlock(0); }

  // Constructed with the fixture, so the module is in place before a test body builds a terrain.
  ModuleSession session{TERRAFOLD_MODULE_PATH};
};

TEST_F(TerrainSnapshotTest, NamesTheFirstDifferenceInTheRenderMeshAndTheBlock) {
  struct Case {
    const char* change;
    std::function<void(TerrainSnapshotTest&)> apply;
    const char* expected;
  };
  const Case cases[] = {
      {"material",
       [](TerrainSnapshotTest& t) {
         BOOL needDelete = FALSE;
         Mesh* mesh = RenderMeshPointer(t.Terrain(), needDelete);
         // The mesh must belong to the object: an edit to a temporary copy would not reach the
         // second snapshot. A failed ASSERT returns from this lambda only, so the loop outside
         // would still go on to compare.
         ASSERT_FALSE(needDelete);
         mesh->setFaceMtlIndex(0, static_cast<MtlID>(mesh->getFaceMtlIndex(0) + 1));
       },
       "node \"t\": mesh face 0 material index 0 became 1"},
      {"setting",
       [](TerrainSnapshotTest& t) { t.Block()->SetValue(terrain_param::kInterations, 0, 5); },
       "node \"t\": parameter \"Interations\" 3 became 5"},
      {"list",
       [](TerrainSnapshotTest& t) {
         // Clears slot 1 of the list, which held b, and leaves slot 0 alone. The expected message
         // names the slot and the node that was in it.
         t.Block()->SetValue(terrain_param::kSplineNode, 0, nullptr, 1);
       },
       "node \"t\": parameter \"Spline_Node\" slot 1 node \"b\" became none"},
  };
  for (const Case& c : cases) {
    ResetHost();
    Build();
    const SceneSnapshot before = TakeSnapshot(GetCOREInterface());
    ASSERT_TRUE(before.nodes[2].mesh.has_value());
    // The material case edits face 0, so an empty mesh must end the test before the change is
    // applied.
    ASSERT_GT(before.nodes[2].mesh->getNumFaces(), 0) << "the terrain generated no surface";
    ASSERT_TRUE(before.nodes[2].block.has_value());
    c.apply(*this);
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(GetCOREInterface())), c.expected) << c.change;
  }
}

// A strip draped onto a generated terrain: the modifiers and the world state are compared.
class DrapedSnapshotTest : public TerrainSnapshotTest {
 public:
  static constexpr const char* kDrapedScene = R"({"nodes": [
      {"name": "a", "spline": {"polylines": [{"points": [[-10, -10, 0], [10, -10, 0], [10, 10, 5], [-10, 10, 5]], "closed": true}]}},
      {"name": "b", "spline": {"polylines": [{"points": [[-3, 0, 9], [3, 0, 9]]}]}},
      {"name": "t", "terrain": {"iterations": 3, "splines": ["a", "b"]}},
      {"name": "r", "drape": "t", "mesh": {"vertices": [[-5, -1, 0], [5, -1, 0], [0, 1, 0]], "faces": [[0, 1, 2]]}}],
      "steps": [{"kind": "generate", "node": "t"}]})";

  void BuildDraped() {
    const SceneDescription scene = ReadSceneDescription(kDrapedScene, "d.json");
    BuildAndRun(scene);
  }
  // Node r follows a, b and t at the root, hence index 3; it is the strip that is draped onto t.
  INode* Road() { return GetCOREInterface()->GetRootNode()->GetChildNode(3); }
};

TEST_F(DrapedSnapshotTest, ComparesTheModifiersTheBaseMeshAndTheWorldState) {
  struct Case {
    const char* change;
    std::function<void(DrapedSnapshotTest&)> apply;
    const char* expected;
  };
  const Case cases[] = {
      {"pick cleared",
       [](DrapedSnapshotTest& t) {
         t.Road()->GetWSModifier(0)->GetParamBlock(0)->SetValue(0, 0, nullptr);
       },
       "node \"r\": modifier 0 parameter \"Land_Object\" node \"t\" became none"},
      {"base vertex moved",
       [](DrapedSnapshotTest& t) {
         Mesh& mesh = static_cast<TriObject*>(t.Road()->GetObjectRef())->GetMesh();
         mesh.setVert(2, 0, 1, 3);
         // setVert writes straight into the mesh and tells no one. The notification marks the
         // object as changed, so that the world state evaluated through the modifier is not left
         // at its earlier result.
         t.Road()->GetObjectRef()->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
       },
       "node \"r\": base mesh vertex 2 (0, 1, 0) became (0, 1, 3)"},
  };
  for (const Case& c : cases) {
    ResetHost();
    BuildDraped();
    const SceneSnapshot before = TakeSnapshot(GetCOREInterface());
    // The drape field gives the strip one modifier, which the pick case reaches at index 0 of the
    // world-space modifiers.
    ASSERT_EQ(before.nodes[3].modifiers.size(), 1u);
    ASSERT_TRUE(before.nodes[3].mesh.has_value());
    // Draped onto the terrain, the strip no longer lies at 0.
    EXPECT_NE(before.nodes[3].mesh->getVert(2).z, 0.0f);
    c.apply(*this);
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(GetCOREInterface())), c.expected) << c.change;
  }
}

}  // namespace

// Texture maps made through the real module, as the reload check sees them.
#include "map_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "host/interface.h"
#include "host/node.h"
#include "host/paramblock.h"
#include "host/shading.h"
#include "marker_chunk.h"
#include "module_session.h"
#include "scene_builder.h"
#include "scene_reader.h"
#include "scene_snapshot.h"
#include "step_runner.h"
#include "texture_map_builder.h"
#include "texture_map_class.h"

namespace {

// The markers are listed out of order, at 0.8, 0 and 0.25, and active_marker 2 counts in this
// listed order, so it means the one at 0.25. Sorted by position, the listed markers come as 1, 2,
// 0, and the active one is then index 1.
constexpr const char* kMapScene = R"({"nodes": [
    {"name": "a", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]}},
    {"name": "b", "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]}}],
    "texture_maps": [{"name": "Border", "settings": {"Distance": 2, "Angle": 30, "open edges": true, "MatId2": 4},
      "markers": [{"pos": 0.8, "color": [1, 0, 0], "base_map": [0, 1, 0]},
                  {"pos": 0, "color": [0, 0, 1], "in_curve": "NO", "out_curve": 9, "base_map_on": false},
                  {"pos": 0.25, "color": [1, 1, 0, 0.5], "transparency": [0.1, 0.2, 0.3, 0.4],
                   "transparency_map": [0.5, 0.5, 0.5, 1]}],
      "active_marker": 2}],
    "steps": [{"kind": "assign_map", "map": "Border", "node": ["a", "b"]}]})";

class MapSnapshotTest : public testing::Test {
 public:
  void SetUp() override { Build(); }
  void TearDown() override {
    ResetHost();
    maps.reset();
  }

  // The test loop calls this again, so it starts from an empty host, and the host is reset before
  // the old map table is replaced, the same order as in TearDown. MakeTextureMaps has to come
  // before RunSteps, because the assign_map step needs "Border" in the table.
  void Build() {
    ResetHost();
    maps = std::make_unique<SceneMaps>();
    scene = ReadSceneDescription(kMapScene, "m.json");
    nodes = BuildScene(GetCOREInterface(), scene);
    MakeTextureMaps(scene, *maps);
    RunSteps(GetCOREInterface(), scene, StepContext{nodes, *maps, "."});
  }
  Texmap* Map() { return maps->at("Border"); }

  // Declared first, so it is constructed before the other members and destroyed after them.
  ModuleSession session{TERRAFOLD_MODULE_PATH};
  SceneDescription scene;
  SceneNodes nodes;
  std::unique_ptr<SceneMaps> maps;
};

TEST_F(MapSnapshotTest, BothNodesHoldTheOneMapWithItsSettingsMarkersAndSubMaps) {
  ASSERT_EQ(nodes.at("a")->GetTexmap(), Map());
  ASSERT_EQ(nodes.at("b")->GetTexmap(), Map());
  const SceneSnapshot s = TakeSnapshot(GetCOREInterface());
  ASSERT_EQ(s.maps.size(), 1u);
  // A node records an index into the snapshot's map list, so two zeros beside a list of one entry
  // mean that the shared map was taken once.
  EXPECT_EQ(s.nodes[0].map, 0);
  EXPECT_EQ(s.nodes[1].map, 0);
  IParamBlock2* pblock = Map()->GetParamBlock(0);
  EXPECT_EQ(pblock->GetFloat(0), 2.0f);   // "Distance"
  EXPECT_EQ(pblock->GetFloat(1), 30.0f);  // "Angle", degrees as given
  EXPECT_EQ(pblock->GetInt(7), 1);        // "open edges"
  EXPECT_EQ(pblock->GetInt(16), 4);       // "MatId2"
  // Sorted by position, each sub-map with its own marker; the active flag went with marker 2.
  const std::vector<std::string> subMaps = {
      "none", "none", "none", "a constant map (0.5, 0.5, 0.5, 1)", "a constant map (0, 1, 0, 1)",
      "none"};
  // Marker k has its base map in slot 2k and its transparency map in slot 2k + 1. The marker at
  // 0.25 is k = 1 and fills slot 3; the one at 0.8 is k = 2 and fills slot 4.
  EXPECT_EQ(s.maps[0].subMaps, subMaps);
  std::vector<MarkerDescription> sorted = {scene.textureMaps[0].markers[1],
                                           scene.textureMaps[0].markers[2],
                                           scene.textureMaps[0].markers[0]};
  EXPECT_EQ(s.maps[0].markerChunk, MarkerChunkContents(sorted, 1));
}

TEST_F(MapSnapshotTest, NamesTheFirstDifferenceOfAMap) {
  struct Case {
    const char* change;
    std::function<void(MapSnapshotTest&)> apply;
    const char* expected;
  };
  const Case cases[] = {
      {"setting", [](MapSnapshotTest& t) { t.Map()->GetParamBlock(0)->SetValue(0, 0, 3.0f); },
       "texture map of node \"a\": parameter \"Distance\" 2 became 3"},
      {"sub-map colour",
       [](MapSnapshotTest& t) {
         dynamic_cast<ConstantTexmap*>(t.Map()->GetSubTexmap(4))->SetColor(AColor(0, 0, 0, 1));
       },
       "texture map of node \"a\": marker 2 base map a constant map (0, 1, 0, 1) became a constant "
       "map (0, 0, 0, 1)"},
      {"active marker",
       [](MapSnapshotTest& t) {
         const auto& m = t.scene.textureMaps[0].markers;
         // The same markers in the same sorted order, but with index 0 active instead of 1, so the
         // flags already differ at marker 0.
         LoadMarkers(t.Map(), {m[1], m[2], m[0]}, 0);
       },
       "texture map of node \"a\": marker 0 flags differs"},
      {"curve",
       [](MapSnapshotTest& t) {
         // A copy, because the edit must not reach the scene description. Listed marker 0 lies at
         // 0.8 and comes third when sorted, hence "marker 2" in the message.
         auto m = t.scene.textureMaps[0].markers;
         m[0].inCurve = 2;
         LoadMarkers(t.Map(), {m[1], m[2], m[0]}, 1);
       },
       "texture map of node \"a\": marker 2 in curve differs"},
      {"one marker fewer",
       [](MapSnapshotTest& t) {
         const auto& m = t.scene.textureMaps[0].markers;
         // One marker less takes 82 bytes off the chunk: 4 + 3 * 82 = 250 and 4 + 2 * 82 = 168.
         LoadMarkers(t.Map(), {m[1], m[0]}, 1);
       },
       "texture map of node \"a\": marker count 3 became 2 (chunk of 250 bytes became 168)"},
      {"unassigned", [](MapSnapshotTest& t) { t.nodes.at("b")->SetTexmap(nullptr); },
       "node \"b\": texture map map 0 became none"},
  };
  for (const Case& c : cases) {
    // Rebuilding gives each case an unchanged map, so one case's edit cannot turn up as the next
    // one's first difference.
    Build();
    const SceneSnapshot before = TakeSnapshot(GetCOREInterface());
    c.apply(*this);
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(GetCOREInterface())), c.expected) << c.change;
  }
}

}  // namespace

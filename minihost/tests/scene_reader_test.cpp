#include "scene_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "default_scene.h"
#include "scene_error.h"

namespace {

SceneError ReadFault(const std::string& text) {
  try {
    ReadSceneDescription(text, "bad.json");
  } catch (const SceneError& e) {
    return e;
  }
  ADD_FAILURE() << "no fault reported for: " << text;
  return SceneError("", "", "");
}

TEST(SceneReader, ReadsTheEmbeddedDefaultScene) {
  const SceneDescription scene = ReadSceneDescription(DefaultSceneText(), kDefaultSceneName);
  ASSERT_EQ(scene.nodes.size(), 9u);
  for (int k = 1; k <= 8; ++k) {
    const NodeDescription& ring = scene.nodes[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(ring.name, "Contour" + std::to_string(k));
    const auto& spline = std::get<SplineDescription>(ring.object);
    ASSERT_EQ(spline.polylines.size(), 1u);
    const PolylineDescription& line = spline.polylines[0];
    EXPECT_TRUE(line.closed);
    ASSERT_EQ(line.points.size(), 72u);
    for (const Coord3& p : line.points) {
      EXPECT_NEAR(std::hypot(p.x, p.y), 25.0 * k, 1e-3);
      EXPECT_EQ(p.z, 10.0f * static_cast<float>(8 - k));
    }
  }
  const NodeDescription& cairn = scene.nodes[8];
  EXPECT_EQ(cairn.parent, "Contour1");
  EXPECT_EQ(cairn.transform[3].z, 70.0f);
  EXPECT_TRUE(cairn.selected);
  EXPECT_EQ(std::get<MeshDescription>(cairn.object).faces.size(), 6u);
}

TEST(SceneReader, KeepsEveryNodeFieldAndDefaultsTheOmittedOnes) {
  const SceneDescription scene = ReadSceneDescription(R"({"nodes": [
      {"name": "B", "parent": "A", "wire_color": [1, 2, 255], "selected": true,
       "transform": [[0, 1, 0], [-1, 0, 0], [0, 0, 2], [5, 6, 7.5]],
       "mesh": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]}},
      {"name": "A", "spline": {"polylines": [{"points": [[0, 0, 0], [1, 1, 1]]}]}}]})",
                                                      "x.json");
  ASSERT_EQ(scene.nodes.size(), 2u);
  const NodeDescription& b = scene.nodes[0];
  EXPECT_EQ(b.parent, "A");  // a parent may come after its child
  EXPECT_EQ(b.wireColor, (std::array<std::uint8_t, 3>{1, 2, 255}));
  EXPECT_EQ(b.transform[1].x, -1.0f);
  EXPECT_EQ(b.transform[3].z, 7.5f);
  EXPECT_EQ(b.pointer, "/nodes/0");
  const NodeDescription& a = scene.nodes[1];
  EXPECT_TRUE(a.parent.empty());
  EXPECT_FALSE(a.selected);
  EXPECT_EQ(a.transform[0].x, 1.0f);
  EXPECT_EQ(a.transform[3].x, 0.0f);
  EXPECT_FALSE(std::get<SplineDescription>(a.object).polylines[0].closed);
  EXPECT_TRUE(scene.steps.empty());
}

TEST(SceneReader, ReportsSyntaxFaultsAtTheirLineAndColumn) {
  const SceneError e = ReadFault("{\n  \"nodes\": [\n    {\"name\" 1}\n  ]\n}\n");
  EXPECT_EQ(e.file(), "bad.json");
  EXPECT_EQ(e.place(), "line 3, column 13");
  EXPECT_NE(e.reason().find("malformed JSON"), std::string::npos) << e.reason();
  EXPECT_EQ(e.reason().find("json.exception"), std::string::npos) << e.reason();
}

// Numbers beyond double range are a fault of the parser, beyond float range one of the reader.
TEST(SceneReader, RefusesNumbersOutsideTheirRangeAtTheirPlace) {
  struct Case {
    const char* text;
    const char* place;
  };
  const Case cases[] = {
      {R"({"nodes": [{"name": "a", "mesh": {"vertices": [[1e400, 0, 0]], "faces": []}}]})",
       "line 1, column 53"},
      {R"({"nodes": [{"name": "a", "mesh": {"vertices": [[0, 1e39, 0]], "faces": []}}]})",
       "/nodes/0/mesh/vertices/0/1"},
      {R"({"nodes": [{"name": "a", "mesh": {"vertices": [], "faces": [[0, 0, 18446744073709551615]]}}]})",
       "/nodes/0/mesh/faces/0/2"},
      {R"({"nodes": [{"name": "a", "wire_color": [0, -1, 0], "spline": {"polylines": []}}]})",
       "/nodes/0/wire_color/1"},
  };
  for (const Case& c : cases) {
    const SceneError e = ReadFault(c.text);
    EXPECT_EQ(e.place(), c.place) << c.text << "\n" << e.what();
  }
}

TEST(SceneReader, EscapesFieldNamesInPointers) {
  const SceneError e = ReadFault(R"({"nodes": [{"name": "a", "a/b~c": 1, "spline": {"polylines": []}}]})");
  EXPECT_EQ(e.place(), "/nodes/0/a~1b~0c");
  EXPECT_NE(e.reason().find("unknown field \"a/b~c\""), std::string::npos);
}

TEST(SceneReader, RefusesParentCycles) {
  const SceneError self = ReadFault(
      R"({"nodes": [{"name": "a", "parent": "a", "spline": {"polylines": []}}]})");
  EXPECT_EQ(self.place(), "/nodes/0/parent");
  const SceneError loop = ReadFault(R"({"nodes": [
      {"name": "x", "parent": "a", "spline": {"polylines": []}},
      {"name": "a", "parent": "b", "spline": {"polylines": []}},
      {"name": "b", "parent": "a", "spline": {"polylines": []}}]})");
  EXPECT_EQ(loop.place(), "/nodes/0/parent");
  EXPECT_NE(loop.reason().find("cycle"), std::string::npos) << loop.reason();
}

}  // namespace

/*
 * Feeds JSON text to ReadSceneDescription and checks either the SceneDescription it returns or the
 * SceneError it throws. The accepting tests look at values, at defaults for omitted fields and at
 * the JSON Pointers kept with some parts. The refusing tests go through ReadFault, which turns the
 * exception into a value whose place and reason can be compared. A place is a line and column when
 * the fault is found while parsing the text, and a JSON Pointer when it is found in a document
 * that parsed.
 */
#include "scene_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "default_scene.h"
#include "scene_error.h"

namespace {

// Returns the caught error by value so that it outlives the handler. If nothing is thrown,
// ADD_FAILURE records the failure without leaving the function, and the blank error lets the
// caller's comparisons run on. An exception of another type is not caught here and fails the test
// by itself.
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
  ASSERT_EQ(scene.nodes.size(), 14u);
  for (int k = 1; k <= 8; ++k) {
    const NodeDescription& ring = scene.nodes[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(ring.name, "Contour" + std::to_string(k));
    // std::get throws when the node holds another kind of object, so a wrong kind fails the test
    // here.
    const auto& spline = std::get<SplineDescription>(ring.object);
    ASSERT_EQ(spline.polylines.size(), 1u);
    const PolylineDescription& line = spline.polylines[0];
    EXPECT_TRUE(line.closed);
    ASSERT_EQ(line.points.size(), 72u);
    for (const Coord3& p : line.points) {
      // Ring k has radius 25k and height 10(8 - k): Contour1 is 25 wide at height 70, Contour8 is
      // 200 wide at height 0. The radius gets a tolerance because x and y are rounded floats; the
      // height is a whole number and compares exactly.
      EXPECT_NEAR(std::hypot(p.x, p.y), 25.0 * k, 1e-3);
      EXPECT_EQ(p.z, 10.0f * static_cast<float>(8 - k));
    }
  }
  const NodeDescription& cairn = scene.nodes[8];
  EXPECT_EQ(cairn.parent, "Contour1");
  // Row 3 of the transform is the translation, and 70 is also the height of Contour1, the parent.
  EXPECT_EQ(cairn.transform[3].z, 70.0f);
  EXPECT_TRUE(cairn.selected);
  EXPECT_EQ(std::get<MeshDescription>(cairn.object).faces.size(), 6u);

  // A closed square insert on the hill's flank.
  const NodeDescription& plot = scene.nodes[9];
  EXPECT_EQ(plot.name, "Plot");
  const PolylineDescription& square = std::get<SplineDescription>(plot.object).polylines.at(0);
  EXPECT_TRUE(square.closed);
  ASSERT_EQ(square.points.size(), 4u);
  // Points 0 and 2 are opposite corners, which fixes a square of side 40 centred on (80, 0).
  EXPECT_EQ(square.points[0].x, 60.0f);
  EXPECT_EQ(square.points[0].y, -20.0f);
  EXPECT_EQ(square.points[2].x, 100.0f);
  EXPECT_EQ(square.points[2].y, 20.0f);

  // A flat-topped pad on the western flank, and a flat strip draped onto the terrain.
  const NodeDescription& pad = scene.nodes[10];
  EXPECT_EQ(pad.name, "Pad");
  EXPECT_EQ(std::get<MeshDescription>(pad.object).faces.size(), 12u);
  EXPECT_EQ(pad.transform[3].x, -110.0f);
  EXPECT_EQ(pad.transform[3].z, 35.0f);
  const NodeDescription& road = scene.nodes[11];
  EXPECT_EQ(road.name, "Road");
  EXPECT_EQ(road.drape, "Hill");

  const NodeDescription& line = scene.nodes[12];
  EXPECT_EQ(line.name, "RoadLine");
  const NodeDescription& hill = scene.nodes[13];
  const auto& terrain = std::get<TerrainDescription>(hill.object);
  EXPECT_EQ(terrain.iterations, 8);
  // The optional stays empty when the scene gives no spline_id, so a missing id can be told from
  // any number.
  EXPECT_FALSE(terrain.splineId.has_value());
  // The lists are filled through the rollouts, as a user does.
  EXPECT_TRUE(terrain.splines.empty());
  EXPECT_TRUE(terrain.inserts.empty());
  EXPECT_TRUE(terrain.platforms.empty());
  EXPECT_TRUE(terrain.uvwZones.empty());
  EXPECT_EQ(scene.objUvChannel, 2);
  // The positions used below rest on this layout: step 0 edits, step 1 picks the eight contours,
  // steps 2 to 4 pick one node each, and the generate step stands at 13. Inserting a step before
  // that one shifts them all.
  ASSERT_EQ(scene.steps.size(), 42u);
  EXPECT_EQ(scene.steps[0].kind, "edit");
  EXPECT_EQ(scene.steps[1].kind, "pick");
  EXPECT_EQ(scene.steps[1].ui.rollout, "Splines");
  ASSERT_EQ(scene.steps[1].nodes.size(), 8u);
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(scene.steps[1].nodes[static_cast<std::size_t>(k - 1)], "Contour" + std::to_string(k));
  const std::pair<const char*, const char*> picks[] = {
      {"Insert", "Plot"}, {"Platforms", "Pad"}, {"UVWMap", "RoadLine"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(scene.steps[2 + i].kind, "pick");
    EXPECT_EQ(scene.steps[2 + i].ui.rollout, picks[i].first);
    EXPECT_EQ(scene.steps[2 + i].nodes, std::vector<std::string>{picks[i].second});
  }
  // The hill is then generated, updated, given its map, whose ramp is edited in the material
  // editor, and rendered shaded by it; then the rollouts and lists are pictured and the road's
  // modifier picks the hill.
  std::vector<StepDescription> rest(scene.steps.begin() + 13, scene.steps.end());
  EXPECT_EQ(rest[0].kind, "generate");
  EXPECT_EQ(rest[0].node, "Hill");
  EXPECT_EQ(rest[1].kind, "update");
  // rest is a copy, so erasing from it leaves scene.steps whole. With the update gone, assign_map
  // moves from index 2 to 1.
  rest.erase(rest.begin() + 1);
  EXPECT_EQ(rest[1].kind, "assign_map");
  EXPECT_EQ(rest[1].map, "HillBorder");
  EXPECT_EQ(rest[1].nodes, std::vector<std::string>{"Hill"});
  EXPECT_EQ(rest[2].kind, "open_map");
  EXPECT_EQ(rest[2].map, "HillBorder");
  const auto closing = std::find_if(rest.begin(), rest.end(),
                                    [](const StepDescription& s) { return s.kind == "close_map"; });
  // Must stop the test here: closing + 1 in the erase below would be invalid if no close_map step
  // were found.
  ASSERT_NE(closing, rest.end());
  // Removes the open_map step through the first close_map step, both included, so render lands at
  // index 2 however many editing steps lie between them.
  rest.erase(rest.begin() + 2, closing + 1);
  EXPECT_EQ(rest[2].kind, "render");
  EXPECT_EQ(rest[2].nodes, std::vector<std::string>{"Hill"});
  EXPECT_EQ(rest[2].render.file, "Hill-render.png");
  ASSERT_EQ(scene.textureMaps.size(), 1u);
  EXPECT_EQ(scene.textureMaps[0].name, "HillBorder");
  EXPECT_EQ(scene.textureMaps[0].markers.size(), 4u);
}

TEST(SceneReader, KeepsFaceFieldsAndTheirDefaults) {
  const SceneDescription scene =
      ReadSceneDescription(R"({"nodes": [{"name": "m", "mesh": {"polygon": true,
      "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
      "faces": [[0, 1, 2], {"verts": [2, 1, 0], "mat_id": 65536, "smoothing": 4294967295,
                            "edge_vis": [false, true, false], "edge_sel": [true, false, true]}]}}]})",
                           "f.json");
  const auto& mesh = std::get<MeshDescription>(scene.nodes[0].object);
  EXPECT_TRUE(mesh.polygon);
  ASSERT_EQ(mesh.faces.size(), 2u);
  // A face given as a bare array of indices takes the defaults: material 1, no smoothing group,
  // three visible edges and none selected.
  EXPECT_EQ(mesh.faces[0].matId, 1u);
  EXPECT_EQ(mesh.faces[0].smGroup, 0u);
  EXPECT_EQ(mesh.faces[0].edgeVis, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(mesh.faces[0].edgeSel, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(mesh.faces[1].verts, (std::array<std::uint32_t, 3>{2, 1, 0}));
  EXPECT_EQ(mesh.faces[1].matId, 65536u);
  // 4294967295 has all 32 bits set, so the group must be read as unsigned; a signed 32-bit read
  // could not hold it.
  EXPECT_EQ(mesh.faces[1].smGroup, 0xFFFFFFFFu);
  EXPECT_EQ(mesh.faces[1].edgeVis, (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(mesh.faces[1].edgeSel, (std::array<bool, 3>{true, false, true}));
}

TEST(SceneReader, KeepsTerrainFieldsAndLeavesAbsentOnesToTheBlock) {
  const SceneDescription scene = ReadSceneDescription(R"({"nodes": [
      {"terrain": {}},
      {"name": "g", "terrain": {"spline_id": 7, "splines": ["b", "a", "b"],
                   "inserts": [{"node": "a"}, {"node": "b", "id": 9, "type": "Region", "split": true},
                               {"node": "a", "type": "Hole", "split": false}]}},
      {"name": "a", "spline": {"polylines": []}},
      {"name": "b", "spline": {"polylines": []}}],
      "steps": [{"kind": "generate", "node": "g"}],
      "viewport": {"width": 1, "height": 8192}})",
                                                      "x.json");
  ASSERT_EQ(scene.nodes.size(), 4u);
  EXPECT_TRUE(scene.nodes[0].name.empty());  // named by the host
  const auto& bare = std::get<TerrainDescription>(scene.nodes[0].object);
  // An optional in a condition tests whether it holds a value, not what the value is, so a stored
  // 0 would fail this check too.
  EXPECT_FALSE(bare.iterations || bare.splineId);
  EXPECT_TRUE(bare.splines.empty() && bare.inserts.empty());

  const auto& t = std::get<TerrainDescription>(scene.nodes[1].object);
  EXPECT_EQ(t.pointer, "/nodes/1/terrain");
  EXPECT_FALSE(t.iterations.has_value());
  EXPECT_EQ(t.splineId, 7);
  // Order and repeats survive: "b" is listed twice and stays twice, and both names belong to nodes
  // that come later in the file.
  EXPECT_EQ(t.splines, (std::vector<std::string>{"b", "a", "b"}));
  ASSERT_EQ(t.inserts.size(), 3u);
  EXPECT_FALSE(t.inserts[0].id || t.inserts[0].type || t.inserts[0].split);
  EXPECT_EQ(t.inserts[1].id, 9);
  // Type names become numbers, Region 3 and Hole 2, and split becomes 1 or 0. A split of false is
  // therefore a stored 0, unlike the first insert, where the field is absent and the optional
  // stays empty.
  EXPECT_EQ(t.inserts[1].type, 3);
  EXPECT_EQ(t.inserts[1].split, 1);
  EXPECT_EQ(t.inserts[2].type, 2);
  EXPECT_EQ(t.inserts[2].split, 0);
  EXPECT_EQ(t.inserts[2].pointer, "/nodes/1/terrain/inserts/2");

  // The file name was left out and takes its default, while the width of 1 and height of 8192 pass
  // unchanged.
  EXPECT_EQ(scene.viewport.file, "viewport-top.png");
  EXPECT_EQ(scene.viewport.width, 1);
  EXPECT_EQ(scene.viewport.height, 8192);
}

TEST(SceneReader, KeepsPlatformValuesAndTheDrapedNodesPick) {
  const SceneDescription scene = ReadSceneDescription(R"({"nodes": [
      {"name": "road", "drape": "pad", "mesh": {"vertices": [], "faces": []}},
      {"name": "g", "terrain": {"platforms": [{"node": "pad"},
                   {"node": "pad", "slope_up": 30.5, "slope_down": 60, "platform_id": 7, "slope_up_id": 8,
                    "slope_down_id": 9}]}},
      {"name": "pad", "mesh": {"vertices": [], "faces": []}}]})",
                                                      "x.json");
  EXPECT_EQ(scene.nodes[0].drape, "pad");  // any node may be picked; only a terrain drapes
  EXPECT_TRUE(scene.nodes[2].drape.empty());
  const auto& t = std::get<TerrainDescription>(scene.nodes[1].object);
  // The same node may fill two entries, each with its own values, and it may be defined after the
  // nodes that name it.
  ASSERT_EQ(t.platforms.size(), 2u);
  const PlatformDescription& bare = t.platforms[0];
  EXPECT_EQ(bare.node, "pad");
  EXPECT_FALSE(bare.slopeUp || bare.slopeDown || bare.platformId || bare.slopeUpId ||
               bare.slopeDownId);
  const PlatformDescription& full = t.platforms[1];
  // 30.5 and 60 are exact in binary, so comparing floats for equality is sound here.
  EXPECT_EQ(full.slopeUp, 30.5f);
  EXPECT_EQ(full.slopeDown, 60.0f);
  EXPECT_EQ(full.platformId, 7);
  EXPECT_EQ(full.slopeUpId, 8);
  EXPECT_EQ(full.slopeDownId, 9);
  EXPECT_EQ(full.pointer, "/nodes/1/terrain/platforms/1");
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
  // The transform is four rows of three: the axes first, then the offset, so [5, 6, 7.5] is row 3.
  EXPECT_EQ(b.transform[1].x, -1.0f);
  EXPECT_EQ(b.transform[3].z, 7.5f);
  EXPECT_EQ(b.pointer, "/nodes/0");
  const NodeDescription& a = scene.nodes[1];
  EXPECT_TRUE(a.parent.empty());
  EXPECT_FALSE(a.selected);
  // An omitted transform is the identity, with 1 on the diagonal and a zero offset.
  EXPECT_EQ(a.transform[0].x, 1.0f);
  EXPECT_EQ(a.transform[3].x, 0.0f);
  EXPECT_FALSE(std::get<SplineDescription>(a.object).polylines[0].closed);
  EXPECT_TRUE(scene.steps.empty());
}

TEST(SceneReader, ReportsSyntaxFaultsAtTheirLineAndColumn) {
  const SceneError e = ReadFault("{\n  \"nodes\": [\n    {\"name\" 1}\n  ]\n}\n");
  EXPECT_EQ(e.file(), "bad.json");
  // Columns count from one. In the third line four spaces, the brace, the six characters of "name"
  // in its quotes and a space fill columns 1 to 12, so the unexpected 1 stands at 13.
  EXPECT_EQ(e.place(), "line 3, column 13");
  EXPECT_NE(e.reason().find("malformed JSON"), std::string::npos) << e.reason();
  // The JSON library's own exception prefix must not reach the user.
  EXPECT_EQ(e.reason().find("json.exception"), std::string::npos) << e.reason();
}

// Numbers beyond double range are a fault of the parser, beyond float range one of the reader.
TEST(SceneReader, RefusesNumbersOutsideTheirRangeAtTheirPlace) {
  struct Case {
    const char* text;
    const char* place;
  };
  // 1e400 overflows a double, so the parser stops at the number's last character, column 53. 1e39
  // fits a double but exceeds the largest float, about 3.4e38, so the reader refuses it by
  // pointer. 18446744073709551615 is 2^64 - 1, too large for a 32-bit vertex index, and -1 is
  // below the range of a colour byte.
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
  const SceneError e =
      ReadFault(R"({"nodes": [{"name": "a", "a/b~c": 1, "spline": {"polylines": []}}]})");
  // JSON Pointer writes "/" inside a name as "~1" and "~" as "~0", so a/b~c becomes a~1b~0c. The
  // reason shows the name as it was typed.
  EXPECT_EQ(e.place(), "/nodes/0/a~1b~0c");
  EXPECT_NE(e.reason().find("unknown field \"a/b~c\""), std::string::npos);
}

// The later value would silently win; the second key is the fault, at its own line and column.
TEST(SceneReader, RefusesAKeyRepeatedInOneObjectAtTheSecondKey) {
  struct Case {
    const char* text;
    const char* place;
    const char* key;
  };
  // Each column is that of the second key's opening quote: in the first text the characters up to
  // the space after the comma fill 1 to 14, so the key begins at 15. The second text has an
  // escaped quote in its key, which the message shows unescaped. In the third both values are
  // equal, and the repeat is still refused.
  const Case cases[] = {
      {R"({"nodes": [], "nodes": [{"name": "a", "spline": {"polylines": []}}]})",
       "line 1, column 15", "nodes"},
      {"{\"nodes\": [{\"name\": \"a\",\n  \"spline\": {\"polylines\": []},\n  \"n\\\"ame\": \"b\", "
       "\"n\\\"ame\": \"c\"}]}",
       "line 3, column 18", "n\"ame"},
      {R"({"nodes": [{"name": "a", "name": "a", "spline": {"polylines": []}}]})",
       "line 1, column 26", "name"},
  };
  for (const Case& c : cases) {
    const SceneError e = ReadFault(c.text);
    EXPECT_EQ(e.place(), c.place) << c.text << "\n" << e.what();
    EXPECT_EQ(e.reason(), std::string("the key \"") + c.key + "\" appears twice in one object");
  }
  // The same key in two objects is no fault.
  EXPECT_NO_THROW(ReadSceneDescription(
      R"({"nodes": [{"name": "a", "spline": {"polylines": []}}, {"name": "b", "spline": {"polylines": []}}]})",
      "good.json"));
}

// A chain of parents that ends at a missing node is reported where the missing name stands.
TEST(SceneReader, ReportsAMissingParentWhereItIsNamedNotAsACycle) {
  const SceneError e = ReadFault(R"({"nodes": [
      {"name": "A", "parent": "B", "spline": {"polylines": []}},
      {"name": "B", "parent": "C", "spline": {"polylines": []}}]})");
  // A's parent B exists, so the fault belongs to node 1, whose parent C does not.
  EXPECT_EQ(e.place(), "/nodes/1/parent");
  EXPECT_EQ(e.reason(), "no node is named \"C\"");
}

TEST(SceneReader, RefusesParentCycles) {
  const SceneError self =
      ReadFault(R"({"nodes": [{"name": "a", "parent": "a", "spline": {"polylines": []}}]})");
  EXPECT_EQ(self.place(), "/nodes/0/parent");
  const SceneError loop = ReadFault(R"({"nodes": [
      {"name": "x", "parent": "a", "spline": {"polylines": []}},
      {"name": "a", "parent": "b", "spline": {"polylines": []}},
      {"name": "b", "parent": "a", "spline": {"polylines": []}}]})");
  // Node x leads into the cycle of a and b but is not part of it. Following parents from x gives
  // a, b, a and so on, never x again, so a check that only waits to return to its starting node
  // would not end. The fault is placed at x, the first node whose chain does not finish.
  EXPECT_EQ(loop.place(), "/nodes/0/parent");
  EXPECT_NE(loop.reason().find("cycle"), std::string::npos) << loop.reason();
}

}  // namespace

namespace {

TEST(SceneReader, KeepsTextureMapSettingsAndMarkersWithTheirDefaults) {
  const SceneDescription scene = ReadSceneDescription(R"({"nodes": [], "texture_maps": [
      {"name": "B", "settings": {"Angle": 90, "matid": true, "MatId2": 3},
       "markers": [{"pos": 0.25, "color": [1, 0.5, 0], "in_curve": "Solid", "out_curve": 4000000000,
                    "base_map_on": false, "base_map": [0, 0, 1, 0.5]},
                   {"pos": 1, "color": [0, 1, 0, 0.5], "transparency": [0.1, 0.2, 0.3]}],
       "active_marker": 1},
      {"name": "Plain"}]})",
                                                      "m.json");
  ASSERT_EQ(scene.textureMaps.size(), 2u);
  const TextureMapDescription& b = scene.textureMaps[0];
  ASSERT_EQ(b.settings.size(), 3u);
  // Settings keep the order of the file: a sort by character code would put MatId2 before matid.
  // Names keep their spelling too, and the boolean true is stored as 1.0.
  EXPECT_EQ(b.settings[0].name, "Angle");
  EXPECT_EQ(b.settings[0].value, 90.0);
  EXPECT_EQ(b.settings[0].pointer, "/texture_maps/0/settings/Angle");
  EXPECT_EQ(b.settings[1].name, "matid");
  EXPECT_EQ(b.settings[1].value, 1.0);
  EXPECT_EQ(b.activeMarker, 1u);
  ASSERT_EQ(b.markers.size(), 2u);
  EXPECT_EQ(b.markers[0].color, (Rgba{1, 0.5f, 0, 1}));  // alpha 1 when left out
  // A curve may be given by name or by number: "Solid" becomes 3, while 4000000000 is kept as it
  // is and needs an unsigned type, being above 2147483647.
  EXPECT_EQ(b.markers[0].inCurve, 3u);
  EXPECT_EQ(b.markers[0].outCurve, 4000000000u);
  EXPECT_FALSE(b.markers[0].baseMapOn);
  EXPECT_TRUE(b.markers[0].transparencyMapOn);
  EXPECT_EQ(b.markers[0].baseMap, (Rgba{0, 0, 1, 0.5f}));
  EXPECT_FALSE(b.markers[0].transparencyMap.has_value());
  // Leaving the colour out gives zeros, alpha included; giving three components, as the second
  // marker does, fills alpha with 1.
  EXPECT_EQ(b.markers[0].transparency, (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(b.markers[1].transparency, (Rgba{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(b.markers[1].inCurve, 0u);
  EXPECT_TRUE(scene.textureMaps[1].markers.empty());
  EXPECT_TRUE(scene.textureMaps[1].settings.empty());
}

}  // namespace

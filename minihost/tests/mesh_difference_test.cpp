/*
 * Pins down which difference between two meshes is reported first and in what words. Every case
 * builds the same small mesh twice, changes one thing in the second and compares the returned text
 * as a whole, with an empty text for equal meshes. Floats are told apart by their bits, so -0
 * against 0 counts as a difference although the two compare equal.
 */
#include "mesh_difference.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two faces over four vertices, a map channel and a face selection.
Mesh SmallMesh() {
  Mesh m;
  m.setNumVerts(4);
  m.setVert(0, 0, 0, 0);
  m.setVert(1, 1, 0, 0);
  m.setVert(2, 1, 1, 0);
  m.setVert(3, 0, 1, 0);
  m.setNumFaces(2);
  m.faces[0].setVerts(0, 1, 2);
  m.faces[1].setVerts(0, 2, 3);
  // With its three edges visible a face has flags 7, which is where the hidden case starts: hiding
  // adds 32 and gives 39.
  for (Face& f : m.faces) f.setEdgeVisFlags(EDGE_VIS, EDGE_VIS, EDGE_VIS);
  m.setMapSupport(1);
  return m;
}

TEST(MeshDifference, NamesTheFirstFieldThatDiffersBitForBit) {
  struct Case {
    const char* change;
    std::function<void(Mesh&)> apply;
    const char* expected;
  };
  const Case cases[] = {
      {"same", [](Mesh&) {}, ""},
      {"negative zero", [](Mesh& m) { m.setVert(0, -0.0f, 0, 0); },
       "vertex 0 (0, 0, 0) became (-0, 0, 0)"},
      {"fewer faces", [](Mesh& m) { m.setNumFaces(1, TRUE); }, "face count 2 became 1"},
      {"corner", [](Mesh& m) { m.faces[1].v[2] = 1; }, "face 1 corner 2 vertex 3 became 1"},
      {"smoothing", [](Mesh& m) { m.faces[0].setSmGroup(4); }, "face 0 smoothing group 0 became 4"},
      {"material", [](Mesh& m) { m.setFaceMtlIndex(1, 1); }, "face 1 material index 0 became 1"},
      {"edge", [](Mesh& m) { m.faces[1].setEdgeVis(2, EDGE_INVIS); },
       "face 1 edge 2 was visible and became invisible"},
      {"hidden", [](Mesh& m) { m.faces[0].Hide(); }, "face 0 flags 7 became 39"},
      {"map support", [](Mesh& m) { m.setMapSupport(2); },
       "map channel 2 was not supported and is"},
      {"map vertex", [](Mesh& m) { m.mapVerts(1)[3] = Point3(0.5f, 0, 0); },
       "map channel 1 vertex 3 (0, 0, 0) became (0.5, 0, 0)"},
      {"map face", [](Mesh& m) { m.mapFaces(1)[0].setTVerts(0, 1, 3); },
       "map channel 1 face 0 corner 2 vertex 2 became 3"},
      {"face selection", [](Mesh& m) { m.faceSel.Set(1); },
       "face selection bit 1 was clear and is set"},
  };
  for (const Case& c : cases) {
    // Both meshes are made anew for each case, so the changes do not add up.
    const Mesh saved = SmallMesh();
    Mesh loaded = SmallMesh();
    c.apply(loaded);
    EXPECT_EQ(MeshDifference(saved, loaded), c.expected) << c.change;
  }
}

}  // namespace

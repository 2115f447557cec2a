// What a mesh's faces carry reaches the host's mesh and comes back from the scene file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/interface.h"
#include "host/mnmesh.h"
#include "host/node.h"
#include "host/object.h"
#include "host/scene.h"
#include "scene_builder.h"
#include "scene_reader.h"

namespace {

// The smoothing value 2147483648 is bit 31 alone, one more than a signed 32-bit integer holds, so
// a signed conversion on the way would show. Face 0 gives no edge_sel and is expected to have no
// edge selected.
constexpr const char* kFaces = R"({"nodes": [{"name": "m", "mesh": {
    "vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]],
    "faces": [{"verts": [0, 1, 2], "mat_id": 3, "smoothing": 5, "edge_vis": [true, true, false]},
              {"verts": [0, 2, 3], "mat_id": 1, "smoothing": 2147483648, "edge_vis": [false, true, true],
               "edge_sel": [true, false, true]}]}}]})";

using EdgeFlags = bool[2][3];
constexpr EdgeFlags kSelected = {{false, false, false}, {true, false, true}};
// A polygon mesh selects edges, not face sides: the diagonal both faces share is selected for both.
constexpr EdgeFlags kSelectedAsPolygon = {{false, false, true}, {true, false, true}};

// Checks one mesh against kFaces. The edge selection is a parameter because it is the one field
// that changes when the faces pass through a polygon mesh.
void ExpectFaceFields(const Mesh& mesh, const EdgeFlags& sel = kSelected) {
  ASSERT_EQ(mesh.getNumFaces(), 2);
  EXPECT_EQ(mesh.faces[0].getMatID(), 2);  // 1-based in the description
  EXPECT_EQ(mesh.faces[1].getMatID(), 0);
  EXPECT_EQ(mesh.faces[0].getSmGroup(), 5u);
  EXPECT_EQ(mesh.faces[1].getSmGroup(), 0x80000000u);
  const bool vis[2][3] = {{true, true, false}, {false, true, true}};
  for (int f = 0; f < 2; ++f) {
    for (int e = 0; e < 3; ++e) {
      EXPECT_EQ(mesh.faces[f].getEdgeVis(e) != 0, vis[f][e]) << f << " " << e;
      // Edge selection is one flat bit array with three bits a face: edge 2 of face 1 is bit 3 * 1
      // + 2 = 5.
      EXPECT_EQ(mesh.edgeSel[3 * f + e] != 0, sel[f][e]) << f << " " << e;
    }
  }
}

TEST(MeshFaceFields, ReachTheMeshAndComeBackFromTheSceneFile) {
  ResetHost();
  Interface* ip = GetCOREInterface();
  BuildScene(ip, ReadSceneDescription(kFaces, "f.json"));
  auto* tri = dynamic_cast<TriObject*>(ip->GetRootNode()->GetChildNode(0)->GetObjectRef());
  ASSERT_NE(tri, nullptr);
  ExpectFaceFields(tri->GetMesh());

  const std::string path = (std::filesystem::path(testing::TempDir()) / "face_fields.scn").string();
  std::string error;
  ASSERT_TRUE(SaveSceneFile(ip, path, &error)) << error;
  // The host is emptied before loading, so what is found afterwards can only come from the file.
  // The old tri pointer belongs to the dropped scene and is looked up again below.
  ResetHost();
  ASSERT_TRUE(LoadSceneFile(ip, path, &error)) << error;
  std::filesystem::remove(path);
  tri = dynamic_cast<TriObject*>(ip->GetRootNode()->GetChildNode(0)->GetObjectRef());
  ASSERT_NE(tri, nullptr);
  ExpectFaceFields(tri->GetMesh());
  ResetHost();
}

TEST(MeshFaceFields, APolygonNodeHoldsThePolygonObjectWithTheFaceFields) {
  ResetHost();
  Interface* ip = GetCOREInterface();
  // The searched text is 9 characters long, so the position is just behind the mesh's opening
  // brace. Replacing 0 characters there inserts the polygon flag and leaves the rest of the scene
  // as it is.
  const std::string text = std::string(kFaces).replace(std::string(kFaces).find("\"mesh\": {") + 9,
                                                       0, "\"polygon\": true, ");
  BuildScene(ip, ReadSceneDescription(text, "p.json"));
  auto* poly = dynamic_cast<PolyObject*>(ip->GetRootNode()->GetChildNode(0)->GetObjectRef());
  ASSERT_NE(poly, nullptr);
  Mesh back;
  // Converted back to triangles so that the same checks can be used on it.
  poly->mm.OutToTri(back);
  ExpectFaceFields(back, kSelectedAsPolygon);
  ResetHost();
}

}  // namespace

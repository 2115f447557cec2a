/*
 * Exercises the triangle mesh: material ids packed into face flags, map channels, deep copies,
 * bounding boxes, vertex normals and open edges. Plain tests start from a small flat grid, while
 * the normals tests share a fixture with two triangles folded along a common edge. Box and normals
 * are derived from the vertices, so a test that writes verts directly after a read calls
 * InvalidateGeomCache before it reads them again.
 */
#include "host/mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "grid_mesh.h"

namespace {

TEST(FaceTest, MaterialIdUsesHighSixteenBitsBesideEdgeVisibility) {
  Face face;
  face.setEdgeVisFlags(EDGE_VIS, EDGE_INVIS, EDGE_VIS);
  face.setMatID(0xFFFF);
  EXPECT_EQ(face.getMatID(), 0xFFFF);
  EXPECT_NE(face.getEdgeVis(0), 0u);
  EXPECT_EQ(face.getEdgeVis(1), 0u);
  EXPECT_NE(face.getEdgeVis(2), 0u);
  // Going from all ones to 3 shows that the setter clears the old 16 bits first; or-ing 3 into
  // them would still read 0xFFFF.
  face.setMatID(3);
  EXPECT_EQ(face.getMatID(), 3);
  // Comparing the whole word also proves that the visibility bits in the low half survived both
  // writes.
  EXPECT_EQ(face.flags, (3u << 16) | EDGE_A | EDGE_C);
}

TEST(MeshMapTest, SupportGivesTheInitialMappingOverTheFaces) {
  Mesh m = Grid(1, 1);
  m.setMapSupport(0);
  m.setMapSupport(3);
  ASSERT_TRUE(m.mapSupport(0));
  ASSERT_TRUE(m.mapSupport(3));
  EXPECT_FALSE(m.mapSupport(1));
  EXPECT_EQ(m.getNumMapVerts(0), 4);
  // Channel 0 starts out white at every vertex, while channel 3 starts at zero; map faces start as
  // copies of the geometry's faces, here face 1 = (0, 3, 2).
  EXPECT_EQ(m.mapVerts(0)[2], UVVert(1, 1, 1));
  EXPECT_EQ(m.mapVerts(3)[2], UVVert(0, 0, 0));
  EXPECT_EQ(m.mapFaces(3)[1], TVFace(0, 3, 2));
  m.mapVerts(3)[0] = UVVert(0.5f, 0, 0);
  m.setMapSupport(3);  // already supported: left as it is
  EXPECT_EQ(m.mapVerts(3)[0], UVVert(0.5f, 0, 0));
  // Growing the mesh from 2 to 3 faces must grow the face list of a supported channel too, since
  // map faces run parallel to mesh faces.
  m.setNumFaces(3, TRUE);
  EXPECT_EQ(m.getNumMapFaces(3), 3);
}

TEST(MeshMapTest, ChannelsOutsideTheRangeDoNothing) {
  Mesh m = Grid(1, 1);
  m.setMapSupport(100);
  m.setMapSupport(-1);
  EXPECT_FALSE(m.mapSupport(100));
  EXPECT_EQ(m.mapVerts(100), nullptr);
  EXPECT_EQ(m.getNumMaps(), 0);
}

TEST(MeshTest, DeepCopyOfEveryChannelGivesAnEqualMesh) {
  Mesh from = Grid(2, 1);
  from.faces[1].setMatID(4);
  from.faces[2].setSmGroup(6);
  from.setMapSupport(0);
  from.setMapSupport(2);
  from.faceSel.Set(3);
  Mesh to;
  to.DeepCopy(&from, 0x23FF);
  EXPECT_TRUE(to == from);

  Mesh geomOnly = Grid(2, 1);
  geomOnly.verts[0] = Point3(9, 9, 9);
  // Only positions cross over: vertex 0 returns from (9, 9, 9) to the source's (0, 0, 0), while
  // map support and material ids stay those of the destination.
  geomOnly.DeepCopy(&from, GEOM_CHANNEL);
  EXPECT_EQ(geomOnly.verts[0], Point3(0, 0, 0));
  EXPECT_FALSE(geomOnly.mapSupport(0));
  EXPECT_EQ(geomOnly.faces[1].getMatID(), 0);
}

TEST(MeshTest, BoundingBoxIsEmptyWithoutVerticesAndFollowsTheTransform) {
  Mesh empty;
  EXPECT_TRUE(empty.getBoundingBox().IsEmpty());
  Mesh m = Grid(2, 1);
  const Box3 box = m.getBoundingBox();
  EXPECT_EQ(box.pmin, Point3(0, 0, 0));
  EXPECT_EQ(box.pmax, Point3(2, 1, 0));
  Matrix3 tm = TransMatrix(Point3(0, 0, 5));
  EXPECT_EQ(m.getBoundingBox(&tm).pmin, Point3(0, 0, 5));
  // The box has been read by now, so a direct write needs the invalidation below before the new
  // corner can show.
  m.verts[0] = Point3(-1, 0, 0);
  m.InvalidateGeomCache();
  EXPECT_EQ(m.getBoundingBox().pmin, Point3(-1, 0, 0));
}

class MeshNormalsTest : public ::testing::Test {
 protected:
  // Two faces folded along the shared edge 1-2: one in z = 0, one rising in z.
  void SetUp() override {
    roof.setNumVerts(4);
    roof.setVert(0, Point3(0, 0, 0));
    roof.setVert(1, Point3(1, 0, 0));
    roof.setVert(2, Point3(0, 1, 0));
    roof.setVert(3, Point3(1, 1, 1));
    roof.setNumFaces(2);
    roof.faces[0].setVerts(0, 1, 2);
    roof.faces[1].setVerts(1, 3, 2);
  }
  Mesh roof;
};

TEST_F(MeshNormalsTest, SharedSmoothingGroupAveragesAtSharedVertices) {
  roof.faces[0].setSmGroup(1);
  roof.faces[1].setSmGroup(1);
  roof.buildNormals();
  const Point3 flat = roof.getFaceNormal(0);
  const Point3 rising = roof.getFaceNormal(1);
  EXPECT_EQ(flat, Point3(0, 0, 1));
  // The sum is of unit normals, not area-weighted ones: the cross products have lengths 1 and
  // sqrt(3), so weighting would tilt the result further towards the rising face.
  const Point3 expected = Normalize(flat + rising);
  EXPECT_NEAR((roof.getNormal(1) - expected).Length(), 0.0f, 1e-6f);
  EXPECT_EQ(roof.getNormal(0), flat);
  EXPECT_NEAR((roof.getFaceVertexNormal(1, 0) - expected).Length(), 0.0f, 1e-6f);
}

TEST_F(MeshNormalsTest, DifferentSmoothingGroupsKeepEachFacesNormal) {
  roof.faces[0].setSmGroup(1);
  roof.faces[1].setSmGroup(2);
  roof.buildNormals();
  // Corner 1 of face 0 and corner 0 of face 1 are both vertex 1, so one vertex has to yield two
  // normals here.
  EXPECT_NEAR((roof.getFaceVertexNormal(0, 1) - roof.getFaceNormal(0)).Length(), 0.0f, 1e-6f);
  EXPECT_NEAR((roof.getFaceVertexNormal(1, 0) - roof.getFaceNormal(1)).Length(), 0.0f, 1e-6f);
}

TEST_F(MeshNormalsTest, FaceRepeatingAVertexAddsNothingAndStaysFinite) {
  roof.faces[0].setSmGroup(1);
  roof.faces[1].setSmGroup(1);
  roof.buildNormals();
  const Point3 before = roof.getNormal(1);
  roof.setNumFaces(3, TRUE);
  // Two equal corners give a zero cross product; normalizing it blindly would divide by zero and
  // spread NaN to vertices 1 and 3.
  roof.faces[2].setVerts(1, 1, 3);
  roof.faces[2].setSmGroup(1);
  roof.buildNormals();
  EXPECT_EQ(roof.getNormal(1), before);
  EXPECT_EQ(roof.getFaceNormal(2), Point3(0, 0, 0));
  for (int c = 0; c < 3; ++c) {
    const Point3 n = roof.getFaceVertexNormal(2, c);
    EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
  }
}

TEST_F(MeshNormalsTest, NormalsAreRebuiltWhenReadAfterInvalidation) {
  roof.buildNormals();
  // Lowering vertex 3 to z = 0 flattens the second face. No buildNormals call follows, so the read
  // itself has to rebuild.
  roof.verts[3] = Point3(1, 1, 0);
  roof.InvalidateGeomCache();
  EXPECT_EQ(roof.getFaceNormal(1), Point3(0, 0, 1));
}

TEST(MeshOpenEdgesTest, MarksEverySideNoOtherFaceShares) {
  Mesh m = Grid(2, 1);  // 4 triangles; 6 border sides; 3 inner edges
  BitArray open;
  m.FindOpenEdges(open);
  // One bit per face side, at 3 * face + side: 4 * 3 = 12. The 3 inner edges use two sides each,
  // which leaves 12 - 6 = 6 open.
  ASSERT_EQ(open.GetSize(), 12);
  EXPECT_EQ(open.NumberSet(), 6);
  EXPECT_TRUE(open[0]);   // face 0, side 0-1: bottom border
  EXPECT_FALSE(open[2]);  // face 0, side 2-0: the cell's diagonal
  EXPECT_FALSE(open[1]);  // face 0, side 1-2: shared with the next cell
}

}  // namespace

/*
 * Checks a polygon mesh from hand-built faces, through the edges FillInMesh derives from them, to
 * deleting, splitting, mapping and conversion to and from a triangle mesh. GridPoly supplies the
 * grids, and looking up an edge by its two vertices finds nothing until FillInMesh has run.
 * Deleting and splitting act on the elements that carry a given flag, so the tests flag first and
 * call second. Split results are judged on the triangle mesh that OutToTri writes, by counting its
 * connected pieces and open sides.
 */
#include "host/mnmesh.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// (nx + 1) x (ny + 1) vertices at (i, j, 0), vertex j * (nx + 1) + i; two triangles a cell,
// split along the diagonal from (i, j) to (i + 1, j + 1). Built face by face, edges filled in.
MNMesh GridPoly(int nx, int ny) {
  MNMesh mm;
  mm.setNumVerts((nx + 1) * (ny + 1));
  for (int j = 0; j <= ny; ++j) {
    for (int i = 0; i <= nx; ++i) mm.V(j * (nx + 1) + i)->p = Point3(i, j, 0);
  }
  mm.setNumFaces(2 * nx * ny);
  int f = 0;
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      // In a 2 by 2 grid the first cell has a = 0, b = 1, c = 4 and d = 3, giving faces (0, 1, 4)
      // and (0, 4, 3). Both run counterclockwise seen from +z, so their normals agree.
      const int a = j * (nx + 1) + i, b = a + 1, c = b + nx + 1, d = a + nx + 1;
      const int t0[3] = {a, b, c}, t1[3] = {a, c, d};
      mm.F(f++)->MakePoly(3, t0);
      mm.F(f++)->MakePoly(3, t1);
    }
  }
  mm.FillInMesh();
  return mm;
}

int Vert(int nx, int i, int j) {
  return j * (nx + 1) + i;
}

void Flag(MNMesh& mm, int a, int b) {
  const int e = mm.FindEdgeFromVertToVert(a, b);
  // A fatal assertion leaves only this helper; the test that called it carries on with the edge
  // unflagged.
  ASSERT_GE(e, 0) << a << "-" << b;
  mm.E(e)->SetFlag(MN_SEL);
}

// Faces joined through shared vertices.
int Components(const Mesh& m) {
  // Union-find over the vertices: each face hangs the roots of its second and third corners under
  // the root of its first, and the roots left at the end are the pieces. A vertex that no face
  // uses stays its own root and counts as a piece.
  std::vector<int> parent(m.numVerts);
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](int i) {
    while (parent[i] != i) i = parent[i];
    return i;
  };
  for (const Face& f : m.faces) {
    parent[root(f.v[1])] = root(f.v[0]);
    parent[root(f.v[2])] = root(f.v[0]);
  }
  int n = 0;
  for (int i = 0; i < m.numVerts; ++i) n += root(i) == i ? 1 : 0;
  return n;
}

int OpenSides(const Mesh& m) {
  BitArray open;
  m.FindOpenEdges(open);
  return open.NumberSet();
}

TEST(MNMeshTest, FillInMeshGivesOneEdgePerVertexPairWithBothFaces) {
  MNMesh mm = GridPoly(2, 2);
  // Six horizontal, six vertical and four diagonal edges.
  EXPECT_EQ(mm.nume(), 16);
  const int diagonal = mm.FindEdgeFromVertToVert(0, 4);
  ASSERT_GE(diagonal, 0);
  EXPECT_EQ(mm.E(diagonal)->v1, 4);  // as face 0 (0, 1, 4) lists it, side 4-0
  EXPECT_EQ(mm.E(diagonal)->v2, 0);
  EXPECT_EQ(mm.E(diagonal)->f1, 0);
  EXPECT_EQ(mm.E(diagonal)->f2, 1);
  const int border = mm.FindEdgeFromVertToVert(1, 0);
  ASSERT_GE(border, 0);
  EXPECT_EQ(mm.E(border)->f1, 0);
  EXPECT_EQ(mm.E(border)->f2, -1);
  // Vertices 0 and 8 are opposite corners of the whole grid, with no edge between them.
  EXPECT_EQ(mm.FindEdgeFromVertToVert(0, 8), -1);
}

TEST(MNMeshTest, NoEdgesBeforeFillInMesh) {
  MNMesh mm;
  mm.setNumVerts(3);
  mm.setNumFaces(1);
  const int t[3] = {0, 1, 2};
  mm.F(0)->MakePoly(3, t);
  EXPECT_EQ(mm.F(0)->material, 0);
  EXPECT_EQ(mm.FindEdgeFromVertToVert(0, 1), -1);
  mm.FillInMesh();
  EXPECT_GE(mm.FindEdgeFromVertToVert(0, 1), 0);
}

TEST(MNMeshTest, RoundTripThroughTriangleMeshKeepsEverything) {
  MNMesh grid = GridPoly(2, 1);
  Mesh mesh;
  grid.OutToTri(mesh);
  mesh.faces[1].setMatID(3);
  mesh.faces[2].setSmGroup(5);
  // Face 3 is (1, 5, 4) and hides its sides 1-5 and 4-1, while faces 2 and 0 still show theirs on
  // the same two edges. The round trip therefore has to keep visibility per face side, not per
  // edge.
  mesh.faces[3].setEdgeVisFlags(EDGE_INVIS, EDGE_VIS, EDGE_INVIS);
  mesh.setMapSupport(0);
  mesh.mapVerts(0)[2] = UVVert(0.5f, 0.25f, 0);
  mesh.setMapSupport(4);
  // Seven map vertices against six mesh vertices: the channel has its own numbering, and face 2
  // below uses index 6, which no mesh vertex has.
  mesh.setNumMapVerts(4, 7, TRUE);
  mesh.mapFaces(4)[2] = TVFace(6, 5, 4);
  mesh.faceSel.Set(2);
  mesh.vertSel.Set(5);
  mesh.edgeSel.Set(3 * 1 + 2);

  MNMesh mm(mesh);
  EXPECT_TRUE(mm.F(2)->GetFlag(MN_SEL));
  EXPECT_FALSE(mm.F(1)->GetFlag(MN_SEL));
  Mesh back;
  mm.OutToTri(back);
  EXPECT_TRUE(back == mesh);
}

TEST(MNMeshTest, OutToTriWritesNewFacesWithEveryEdgeVisible) {
  MNMesh mm = GridPoly(1, 1);
  mm.F(1)->smGroup = 1;
  mm.F(1)->material = 2;
  Mesh m;
  mm.OutToTri(m);
  EXPECT_EQ(m.faces[0].flags & EDGE_ALL, EDGE_ALL);
  EXPECT_EQ(m.faces[1].getMatID(), 2);
  EXPECT_EQ(m.faces[1].smGroup, 1u);
}

TEST(MNMeshTest, DeleteFlaggedFacesKillsUnusedEdgesAndVerticesWithoutRenumbering) {
  MNMesh mm = GridPoly(2, 1);  // faces 0, 1 in the left cell, 2, 3 in the right
  const int shared = mm.FindEdgeFromVertToVert(1, 4);
  const int lone = mm.FindEdgeFromVertToVert(2, 5);
  mm.E(shared)->SetFlag(MN_USER);
  // Faces 2 (1, 2, 5) and 3 (1, 5, 4) are the only users of vertices 2 and 5, while 1 and 4 also
  // belong to the left cell.
  mm.F(2)->SetFlag(MN_SEL);
  mm.F(3)->SetFlag(MN_SEL);
  mm.DeleteFlaggedFaces(MN_SEL);
  EXPECT_TRUE(mm.F(2)->GetFlag(MN_DEAD));
  EXPECT_FALSE(mm.F(0)->GetFlag(MN_DEAD));
  EXPECT_TRUE(mm.V(2)->GetFlag(MN_DEAD));
  EXPECT_TRUE(mm.V(5)->GetFlag(MN_DEAD));
  EXPECT_FALSE(mm.V(4)->GetFlag(MN_DEAD));
  EXPECT_TRUE(mm.E(lone)->GetFlag(MN_DEAD));
  EXPECT_EQ(mm.FindEdgeFromVertToVert(2, 5), -1);
  // Dead elements keep their slots, so numbers taken before the deletion still hold. OutToTri
  // writes just the live ones: vertices 0, 1, 3, 4 come out as 0 to 3.
  EXPECT_EQ(mm.numf(), 4);
  // The shared edge survives on its remaining face, flags kept.
  EXPECT_FALSE(mm.E(shared)->GetFlag(MN_DEAD));
  EXPECT_TRUE(mm.E(shared)->GetFlag(MN_USER));
  EXPECT_EQ(mm.E(shared)->f2, -1);
  EXPECT_EQ(mm.E(shared)->f1, 0);

  Mesh m;
  mm.OutToTri(m);
  EXPECT_EQ(m.numVerts, 4);
  EXPECT_EQ(m.numFaces, 2);
  EXPECT_EQ(m.verts[3], Point3(1, 1, 0));  // vertex 4 renumbered after the dead one
}

TEST(MNMeshSplitTest, FlaggedEdgeBetweenTwoFacesOpens) {
  MNMesh mm = GridPoly(1, 1);
  Flag(mm, 0, 3);
  mm.SplitFlaggedEdges(MN_SEL);
  // Both ends of the diagonal lie on the border, so the cut parts the faces around each end and
  // both are doubled: 4 + 2 vertices and 5 + 1 edges.
  EXPECT_EQ(mm.numv(), 6);
  EXPECT_EQ(mm.nume(), 6);
  Mesh m;
  mm.OutToTri(m);
  EXPECT_EQ(Components(m), 2);
  EXPECT_EQ(OpenSides(m), 6);
}

TEST(MNMeshSplitTest, FlaggedBorderEdgeChangesNothing) {
  MNMesh mm = GridPoly(1, 1);
  Flag(mm, 0, 1);
  mm.SplitFlaggedEdges(MN_SEL);
  // A border edge has one face, so there is nothing to part.
  EXPECT_EQ(mm.numv(), 4);
  EXPECT_EQ(mm.nume(), 5);
}

TEST(MNMeshSplitTest, ClosedRingSeparatesInsideFromOutside) {
  MNMesh mm = GridPoly(3, 3);
  const int ring[4] = {Vert(3, 1, 1), Vert(3, 2, 1), Vert(3, 2, 2), Vert(3, 1, 2)};
  for (int k = 0; k < 4; ++k) Flag(mm, ring[k], ring[(k + 1) % 4]);
  mm.V(ring[0])->SetFlag(MN_USER);
  mm.SplitFlaggedEdges(MN_SEL);
  // Two flagged edges meet at each ring vertex and part its faces into an inside and an outside
  // group, so each of the four needs one copy.
  EXPECT_EQ(mm.numv(), 16 + 4);
  // The copy of a vertex keeps its position and flags.
  bool copied = false;
  for (int i = 16; i < mm.numv(); ++i) {
    if (mm.V(i)->p == mm.V(ring[0])->p) copied = mm.V(i)->GetFlag(MN_USER);
  }
  EXPECT_TRUE(copied);
  Mesh m;
  mm.OutToTri(m);
  EXPECT_EQ(Components(m), 2);
  // Twelve sides on the outer border, four round the hole and four round the piece cut out.
  EXPECT_EQ(OpenSides(m), 12 + 4 + 4);
}

TEST(MNMeshSplitTest, OpenChainOpensAsASlitWithJoinedEnds) {
  MNMesh mm = GridPoly(4, 4);
  Flag(mm, Vert(4, 1, 2), Vert(4, 2, 2));
  Flag(mm, Vert(4, 2, 2), Vert(4, 3, 2));
  mm.SplitFlaggedEdges(MN_SEL);
  // The two flagged edges at the middle vertex part its faces into two groups. An end vertex has
  // one flagged edge, and its faces stay joined the other way round.
  EXPECT_EQ(mm.numv(), 25 + 1);  // only the inner vertex of the chain
  Mesh m;
  mm.OutToTri(m);
  EXPECT_EQ(Components(m), 1);
  EXPECT_EQ(OpenSides(m), 16 + 4);
}

TEST(MNMeshSplitTest, UnflaggedMeshStaysWhole) {
  MNMesh mm = GridPoly(2, 2);
  mm.SplitFlaggedEdges(MN_SEL);
  EXPECT_EQ(mm.numv(), 9);
  EXPECT_EQ(mm.nume(), 16);
}

TEST(MNMeshTest, FaceNormalIsUnitWhenAsked) {
  MNMesh mm = GridPoly(1, 1);
  mm.V(0)->p = Point3(0, 0, 0);
  EXPECT_EQ(mm.GetFaceNormal(0, true), Point3(0, 0, 1));
  EXPECT_EQ(mm.GetFaceNormal(0, false), Point3(0, 0, 1));
  // The corners are now (0, 0, 0), (2, 0, 0) and (1, 1, 0). Their cross product is 2 long, twice
  // the area of the triangle, and stays so when no unit normal is asked for.
  mm.V(1)->p = Point3(2, 0, 0);
  EXPECT_EQ(mm.GetFaceNormal(0, false), Point3(0, 0, 2));
}

TEST(MNMeshTest, InitMapGivesWhiteColoursAndZeroCoordinates) {
  MNMesh mm = GridPoly(1, 1);
  mm.InitMap(0);
  mm.InitMap(2);
  ASSERT_NE(mm.M(0), nullptr);
  ASSERT_NE(mm.M(2), nullptr);
  EXPECT_EQ(mm.M(1), nullptr);
  EXPECT_EQ(mm.M(0)->V(3), UVVert(1, 1, 1));
  EXPECT_EQ(mm.M(2)->V(3), UVVert(0, 0, 0));
  // The map faces start with the corner numbers of the mesh faces, so map vertex 3 goes with mesh
  // vertex 3 until one of them is changed.
  EXPECT_EQ(mm.M(2)->F(1)->tv, mm.F(1)->vtx);
}

}  // namespace

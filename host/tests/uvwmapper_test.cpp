/*
 * Tests planar UVW mapping on single points, on a triangle Mesh and on an MNMesh, together with
 * vertex colours, flag propagation and conversion between the two mesh types. GridMesh supplies
 * flat grids whose vertex and face numbers the expected values rest on. Map data is separate from
 * geometry: a face corner has an index into its channel's map vertices, and CornerValue follows
 * it. The tests can therefore check both the value at a corner and whether corners share one map
 * vertex.
 */
#include "host/uvwmapper.h"

#include <gtest/gtest.h>

#include "host/mesh.h"
#include "host/mnmesh.h"

namespace {

// (n + 1) x (n + 1) vertices at (i, j, 0); two triangles per unit square.
Mesh GridMesh(int n) {
  Mesh m;
  m.setNumVerts((n + 1) * (n + 1));
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) m.setVert(j * (n + 1) + i, float(i), float(j), 0.0f);
  }
  m.setNumFaces(2 * n * n);
  int f = 0;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      // With n = 2 the first square has a = 0, b = 1, c = 4 and d = 3, giving faces (0, 1, 4) and
      // (0, 4, 3). The square at column i, row j starts at face 2 * (j * n + i). The edge flags
      // hide the diagonal a-c in both faces.
      const int a = j * (n + 1) + i, b = a + 1, c = b + n + 1, d = a + n + 1;
      m.faces[f].setVerts(a, b, c);
      m.faces[f].setEdgeVisFlags(1, 1, 0);
      m.faces[f++].setSmGroup(1);
      m.faces[f].setVerts(a, c, d);
      m.faces[f].setEdgeVisFlags(0, 1, 1);
      m.faces[f++].setSmGroup(1);
    }
  }
  return m;
}

// The value a face corner shows on a channel.
UVVert CornerValue(MNMesh& mm, int mp, int f, int c) {
  MNMap* map = mm.M(mp);
  return map->V(map->F(f)->tv[c]);
}

TEST(UVWMapperTest, PlanarMapsThroughTheMatrixThenTilesAndFlips) {
  struct Case {
    Matrix3 tm;
    float utile, vtile;
    int uflip, vflip, wflip;
    Point3 p, expected;
  } cases[] = {
      {Matrix3(), 1.0f, 1.0f, 0, 0, 0, Point3(3, 4, 5), Point3(3, 4, 0)},
      {Matrix3(), 0.1f, 0.5f, 0, 0, 0, Point3(20, 4, 5), Point3(2, 2, 0)},
      {TransMatrix(Point3(1, 2, 3)), 1.0f, 1.0f, 0, 0, 0, Point3(3, 4, 5), Point3(4, 6, 0)},
      {RotateZMatrix(1.5707964f), 1.0f, 1.0f, 0, 0, 0, Point3(1, 0, 0), Point3(0, 1, 0)},
      {Matrix3(), 1.0f, 1.0f, 1, 0, 0, Point3(3, 4, 5), Point3(-3, 4, 0)},
      {Matrix3(), 1.0f, 1.0f, 0, 1, 1, Point3(3, 4, 5), Point3(3, -4, 0)},
  };
  for (const Case& c : cases) {
    // cap changes nothing on a planar map.
    for (int cap : {0, 1}) {
      // In the second case 20 * 0.1 = 2 and 4 * 0.5 = 2; in the third the matrix shifts (3, 4) to
      // (4, 6). A flip negates its coordinate. The result's w is 0 throughout, so neither wflip
      // nor the w tile of 7 shows.
      const UVWMapper mapper(MAP_PLANAR, c.tm, cap, c.utile, c.vtile, 7.0f, c.uflip, c.vflip,
                             c.wflip);
      const Point3 uvw = mapper.MapPoint(c.p);
      EXPECT_NEAR(uvw.x, c.expected.x, 1e-6f);
      EXPECT_NEAR(uvw.y, c.expected.y, 1e-6f);
      EXPECT_EQ(uvw.z, 0.0f);
    }
  }
}

TEST(UVWMapperTest, MeshApplyMapperGivesOneMapVertexPerVertexAndTheFaces) {
  Mesh m = GridMesh(2);
  const UVWMapper mapper(MAP_PLANAR, Matrix3(), 1, 0.5f, 0.5f, 0.5f);
  EXPECT_TRUE(m.ApplyMapper(mapper, 3));
  ASSERT_TRUE(m.mapSupport(3));
  ASSERT_EQ(m.getNumMapVerts(3), m.getNumVerts());
  ASSERT_EQ(m.getNumMapFaces(3), m.getNumFaces());
  for (int v = 0; v < m.getNumVerts(); ++v) {
    EXPECT_EQ(m.mapVerts(3)[v], Point3(m.verts[v].x * 0.5f, m.verts[v].y * 0.5f, 0.0f));
  }
  for (int f = 0; f < m.getNumFaces(); ++f) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(m.mapFaces(3)[f].t[c], m.faces[f].v[c]);
  }
  EXPECT_FALSE(m.mapSupport(2));
}

TEST(UVWMapperTest, MeshApplyMapperOutsideTheChannelsChangesNothing) {
  for (int channel : {-1, 100}) {
    Mesh m = GridMesh(1);
    const Mesh before = m;
    EXPECT_FALSE(m.ApplyMapper(UVWMapper(MAP_PLANAR, Matrix3()), channel));
    EXPECT_TRUE(m == before) << channel;
  }
}

TEST(UVWMapperTest, SelectedApplyMapperGivesTheSelectedFacesTheirOwnMapVertices) {
  MNMesh mm(GridMesh(2));
  mm.InitMap(1);
  // Faces 0 and 1 (the first square) are selected; face 2 shares vertices 1 and 4 with them.
  mm.F(0)->SetFlag(MN_SEL);
  mm.F(1)->SetFlag(MN_SEL);
  // Face 3, (1, 5, 4), touches the selection at vertices 1 and 4. The selected side needs its own
  // map vertices there, since writing to a shared one would change the unselected corner too.
  mm.ApplyMapper(UVWMapper(MAP_PLANAR, TransMatrix(Point3(5, 5, 0))), 1, TRUE);
  for (int f : {0, 1}) {
    for (int c = 0; c < 3; ++c) {
      const Point3 p = mm.P(mm.F(f)->vtx[c]);
      EXPECT_EQ(CornerValue(mm, 1, f, c), Point3(p.x + 5, p.y + 5, 0)) << f << " " << c;
    }
  }
  for (int f = 2; f < mm.numf(); ++f) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(CornerValue(mm, 1, f, c), Point3()) << f;
  }
  // Shared among the selected faces: the diagonal's two vertices have one map vertex each.
  EXPECT_EQ(mm.M(1)->F(0)->tv[0], mm.M(1)->F(1)->tv[0]);
  EXPECT_EQ(mm.M(1)->F(0)->tv[2], mm.M(1)->F(1)->tv[1]);
  // Never with an unselected face.
  for (int c = 0; c < 3; ++c) {
    for (int f = 2; f < mm.numf(); ++f) {
      for (int d = 0; d < 3; ++d) EXPECT_NE(mm.M(1)->F(0)->tv[c], mm.M(1)->F(f)->tv[d]);
    }
  }
}

TEST(UVWMapperTest, ApplyMapperOnAChannelNotInUseStartsFromTheInitialMapping) {
  MNMesh mm(GridMesh(1));
  mm.F(1)->SetFlag(MN_SEL);
  // Channel 4 had no InitMap call, so ApplyMapper must set it up. The unselected face 0 then shows
  // zeros, while corner 1 of face 1 is vertex 3 at (1, 1) and maps to (1, 1, 0).
  mm.ApplyMapper(UVWMapper(MAP_PLANAR, Matrix3()), 4, TRUE);
  ASSERT_NE(mm.M(4), nullptr);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(CornerValue(mm, 4, 0, c), Point3());
  EXPECT_EQ(CornerValue(mm, 4, 1, 1), Point3(1, 1, 0));
}

TEST(UVWMapperTest, SetVertColorColoursTheCornersOfFlaggedVertices) {
  MNMesh mm(GridMesh(2));
  // Channel 0 starts out white, unlike the zeros of channels 1 and 4, so corners away from vertex
  // 4 must stay (1, 1, 1).
  mm.InitMap(0);
  const DWORD mark = MN_USER;
  mm.V(4)->SetFlag(mark);  // the centre
  mm.SetVertColor(UVVert(0, 0, 0), 0, mark);
  for (int f = 0; f < mm.numf(); ++f) {
    for (int c = 0; c < 3; ++c) {
      const Point3 expected = mm.F(f)->vtx[c] == 4 ? Point3() : Point3(1, 1, 1);
      EXPECT_EQ(CornerValue(mm, 0, f, c), expected) << f << " " << c;
    }
  }
}

TEST(UVWMapperTest, SetVertColorLeavesAMapVertexSharedWithUnflaggedCornersAlone) {
  MNMesh mm(GridMesh(1));
  mm.InitMap(0);
  // Every corner of face 0 shares map vertex 0.
  for (int c = 0; c < 3; ++c) mm.M(0)->F(0)->tv[c] = 0;
  mm.V(0)->SetFlag(MN_USER);
  // Corner 0 must get a map vertex of its own: writing 0.5 into map vertex 0 would also colour
  // corners 1 and 2, whose vertices 1 and 3 aren't flagged.
  mm.SetVertColor(UVVert(0.5f, 0, 0), 0, MN_USER);
  EXPECT_EQ(CornerValue(mm, 0, 0, 0), Point3(0.5f, 0, 0));
  EXPECT_EQ(CornerValue(mm, 0, 0, 1), Point3(1, 1, 1));
  EXPECT_EQ(CornerValue(mm, 0, 1, 0), Point3(0.5f, 0, 0));
}

TEST(UVWMapperTest, PropagatedFaceFlagsSetOnlyOnTheFacesCarryingTheSource) {
  MNMesh mm(GridMesh(2));
  const DWORD zoned = MN_USER << 1;
  mm.F(2)->SetFlag(zoned);
  mm.F(5)->SetFlag(zoned);
  mm.F(6)->SetFlag(MN_SEL);
  // The result of 2 stands for faces 2 and 5. Face 6 lacks the source flag, so it isn't counted,
  // yet it keeps the selection it already had.
  EXPECT_EQ(mm.PropegateComponentFlags(MNM_SL_FACE, MN_SEL, MNM_SL_FACE, zoned, false, true), 2);
  for (int f = 0; f < mm.numf(); ++f) {
    EXPECT_EQ(mm.F(f)->GetFlag(MN_SEL), f == 2 || f == 5 || f == 6) << f;
    EXPECT_EQ(mm.F(f)->GetFlag(zoned), f == 2 || f == 5) << f;
  }
  // The flag word carries the mark above MN_USER.
  EXPECT_EQ(mm.F(2)->ExportFlags() & zoned, 0x2000000u);
}

TEST(UVWMapperTest, RoundTripKeepsOrderAttributesChannelsColoursAndSelection) {
  Mesh m = GridMesh(2);
  // Material ID, smoothing group and edge flags are each changed on a different face, so a
  // reordering of faces would break the comparison below.
  m.faces[3].setMatID(4);
  m.faces[5].setSmGroup(6);
  m.faces[1].setEdgeVisFlags(1, 0, 1);
  m.faceSel.SetSize(m.getNumFaces());
  m.faceSel.Set(2);
  m.ApplyMapper(UVWMapper(MAP_PLANAR, Matrix3(), 1, 0.1f, 0.1f, 0.1f), 7);
  m.setMapSupport(0, TRUE);
  m.mapVerts(0)[3] = Point3(0, 0, 0);
  const Point3 normal = m.getNormal(4);

  MNMesh mm(m);
  Mesh out;
  mm.OutToTri(out);
  EXPECT_TRUE(out == m);
  EXPECT_EQ(out.getNormal(4), normal);
}

}  // namespace

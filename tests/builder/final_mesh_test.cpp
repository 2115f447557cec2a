/*
 * Exercises BuildFinalMesh on a terrain small enough to check by hand. SetUp gives each test a
 * fresh builder holding a planar height grid and a 25-vertex front mesh; a test then adds its
 * outlines, builds, and judges the mesh by plan area, material ids, shared vertices and height.
 * The untouched square covers 400, so holes, regions and islands show up as known differences from
 * that figure. The helpers read vertices through tm, because the mesh is stored in the object
 * space of that transform.
 */
#include "builder/final_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "builder/height_grid.h"
#include "builder/insert_outline.h"
#include "builder/mesher.h"
#include "builder/support/grid_fixture.h"
#include "builder/surface_builder.h"
#include "host/mesh.h"

namespace {

using Ring = std::vector<Point2>;

// Corners run counter-clockwise when x0 < x1 and y0 < y1. The first corner is not repeated at the
// end, because closing the ring is a flag of the outline.
Ring Square(float x0, float y0, float x1, float y1) {
  return {Point2(x0, y0), Point2(x1, y0), Point2(x1, y1), Point2(x0, y1)};
}

// Shoelace sum over the edges. For (3, 3), (15, 4), (11, 16) the terms are -33, 196 and -15, so
// the area is 148 / 2 = 74.
float Area(const Ring& r) {
  float a = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    const Point2& p = r[i];
    // The modulo joins the last point back to the first.
    const Point2& q = r[(i + 1) % r.size()];
    a += p.x * q.y - q.x * p.y;
  }
  // The absolute value makes the winding of the ring irrelevant.
  return std::fabs(a) * 0.5f;
}

// A 20 x 20 terrain: the mesher's 5 x 5 lattice (spacing 5) over a planar grid z = x + 2y.
class FinalMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Node (2, 3) lies at (10, 15) and gets 10 + 30 = 40, which is x + 2y there. Bilinear
    // interpolation reproduces a plane, so any point the build inserts has a known height.
    SetHeightGrid(builder, 5, 5.0f, Point2(0, 0),
                  [](int x, int y) { return 5.0f * float(x) + 10.0f * float(y); });
    // GridHeightAt answers 0 until this is set, and the height checks would then fail.
    builder.valid = true;
    // Room for 64 covers the 25 vertices and 32 triangles, plus the two triangles one test adds.
    builder.front.vertices = AllocateBuilderArrayOf<FrontVertex>(64);
    builder.front.triangles = AllocateBuilderArrayOf<FrontTriangle>(64);
    // Rows go in the outer loop so that vertex (x, y) gets index y * 5 + x, which the triangles
    // below rely on.
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) AddFrontVertex(builder, Point2(5.0f * x, 5.0f * y));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        // Cell (1, 2) gives a = 11, b = 12, c = 17, d = 16. Its two triangles share the diagonal
        // a-c and both run counter-clockwise.
        const int a = y * 5 + x, b = a + 1, c = a + 6, d = a + 5;
        // Ids 3 and 4 alternate like a chessboard here while the second triangle keeps 3, so faces
        // written in a wrong order can show up as wrong materials.
        AddFrontTriangle(builder, a, b, c, 3 + (x + y) % 2);
        AddFrontTriangle(builder, a, c, d, 3);
      }
  }

  void AddOutline(const Ring& ring, InsertType type, bool closed = true, bool split = false,
                  int id = 2) {
    InsertOutline outline(int(ring.size()), id, closed, type, split);
    // The constructor is given only the number of points, so the coordinates are filled in here.
    // An empty ring writes nothing.
    for (size_t i = 0; i < ring.size(); ++i) outline.points[i] = ring[i];
    builder.insertOutlines.push_back(outline);
  }

  Point3 V(int face, int corner) const {
    return mesh.getVert(int(mesh.faces[size_t(face)].v[corner])) * tm;
  }
  // The centroid of a face with area lies strictly inside it, so side tests on it stay clear of
  // the face's own edges.
  Point2 Centre(int f) const {
    const Point3 c = (V(f, 0) + V(f, 1) + V(f, 2)) / 3.0f;
    return Point2(c.x, c.y);
  }
  // Adds up face areas seen from above, ignoring z. Each face counts with its absolute area, so
  // overlapping faces raise the total instead of cancelling out.
  float PlanArea() const {
    float a = 0;
    for (int f = 0; f < mesh.getNumFaces(); ++f) {
      const Point3 p = V(f, 0), q = V(f, 1), r = V(f, 2);
      a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
  }
  void ExpectVerticesOnTheGrid() const {
    for (int i = 0; i < mesh.getNumVerts(); ++i) {
      const Point3 w = mesh.getVert(i) * tm;
      // The grid lookup and the closed formula are checked separately, so an error in GridHeightAt
      // cannot hide a matching error in the mesh. ASSERT leaves only this helper; the calling test
      // goes on.
      ASSERT_NEAR(w.z, GridHeightAt(builder, Point2(w.x, w.y)), 1e-3f) << i;
      ASSERT_NEAR(w.z, w.x + 2.0f * w.y, 1e-3f) << i;
    }
  }

  SurfaceBuilder builder;
  Mesh mesh;
  Matrix3 tm;
};

TEST_F(FinalMeshTest, WithoutOutlinesTheMesherMeshIsTheFinalMesh) {
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  ASSERT_EQ(mesh.getNumVerts(), 25);
  ASSERT_EQ(mesh.getNumFaces(), 32);
  for (int i = 0; i < 25; ++i) {
    // Exact comparison: without outlines the plan coordinates must come through unrounded.
    EXPECT_EQ(mesh.getVert(i).x, builder.front.vertices[i].position.x);
    EXPECT_EQ(mesh.getVert(i).y, builder.front.vertices[i].position.y);
  }
  ExpectVerticesOnTheGrid();
  for (int f = 0; f < 32; ++f) {
    const Face& face = mesh.faces[size_t(f)];
    const FrontTriangle& t = builder.front.triangles[f];
    EXPECT_EQ(face.v[0], DWORD(t.i0));
    EXPECT_EQ(face.v[1], DWORD(t.i1));
    EXPECT_EQ(face.v[2], DWORD(t.i2));
    // Front ids count from 1 and face materials from 0, so ids 3 and 4 become materials 2 and 3.
    EXPECT_EQ(face.getMatID(), MtlID(t.id - 1));
    EXPECT_EQ(face.getSmGroup(), 1u);
    for (int e = 0; e < 3; ++e) EXPECT_TRUE(face.getEdgeVis(e));
  }
}

TEST_F(FinalMeshTest, MeshIsWrittenInTheObjectSpaceOfTheTransform) {
  // The plane equation holds after multiplying by tm only if the build stored each vertex through
  // the inverse of tm. A turn about z keeps plan areas, so the total is still 400.
  tm = RotateZMatrix(0.5f);
  tm.Translate(Point3(100, -40, 3));
  AddOutline(Square(4, 4, 9, 9), InsertType::None);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  ExpectVerticesOnTheGrid();
  EXPECT_NEAR(PlanArea(), 400.0f, 1e-2f);
}

TEST_F(FinalMeshTest, ClosedNoneOutlineConstrainsTheTriangulationAndClearsMaterials) {
  const Ring ring = {Point2(3, 3), Point2(15, 4), Point2(11, 16)};
  AddOutline(ring, InsertType::None);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  EXPECT_NEAR(PlanArea(), 400.0f, 1e-2f);
  ExpectVerticesOnTheGrid();
  // Faces outside the ring lose their material as well; the mesher's own values were 2 and 3.
  for (int f = 0; f < mesh.getNumFaces(); ++f) EXPECT_EQ(mesh.faces[size_t(f)].getMatID(), 0);
  // No face straddles the outline: each face centre's side is shared by its corners.
  float inside = 0;
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    if (!PointInPolygon(Centre(f), ring.data(), 3)) continue;
    const Point3 p = V(f, 0), q = V(f, 1), r = V(f, 2);
    inside += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
  }
  // A face crossing the ring would be counted wholly or not at all, and the sum would miss the
  // ring's area of 74.
  EXPECT_NEAR(inside, Area(ring), 1e-2f);
}

TEST_F(FinalMeshTest, LaterSetIdOutlineWinsAndHoleBeatsSetId) {
  // The squares overlap from 8 to 12 on both axes, and the 2 x 2 hole lies inside the first square
  // only.
  const Ring a = Square(2, 2, 12, 12), b = Square(8, 8, 18, 18), hole = Square(9, 3, 11, 5);
  AddOutline(a, InsertType::SetId, true, false, 5);
  AddOutline(b, InsertType::SetId, true, false, 7);
  AddOutline(hole, InsertType::Hole);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  ExpectVerticesOnTheGrid();
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    const Point2 c = Centre(f);
    EXPECT_FALSE(PointInPolygon(c, hole.data(), 4));
    // The later outline is asked first. A centre near (10, 10) lies in both squares and expects 7
    // - 1 = 6, one near (5, 5) expects 5 - 1 = 4, and one outside both expects 0.
    const int want = PointInPolygon(c, b.data(), 4) ? 6 : PointInPolygon(c, a.data(), 4) ? 4 : 0;
    EXPECT_EQ(mesh.faces[size_t(f)].getMatID(), want) << c.x << ", " << c.y;
  }
  EXPECT_NEAR(PlanArea(), 400.0f - 4.0f, 1e-2f);
}

TEST_F(FinalMeshTest, TwoRegionsKeepTheirIntersection) {
  AddOutline(Square(2, 2, 12, 12), InsertType::Region);
  AddOutline(Square(6, 4, 18, 10), InsertType::Region);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  // The overlap spans x 6 to 12 and y 4 to 10, hence 36. Keeping the union would give 100 + 72 -
  // 36 = 136.
  EXPECT_NEAR(PlanArea(), 6.0f * 6.0f, 1e-2f);
}

TEST_F(FinalMeshTest, OutlinesBeyondTheBorderAddFacesAndIslands) {
  AddOutline(Square(15, 5, 25, 10), InsertType::None);  // half beyond the border
  AddOutline(Square(30, 0, 40, 10), InsertType::None);  // wholly outside: an island
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  // The first square is 10 x 5 and the border x = 20 halves it, adding 25; the island adds its
  // full 100.
  EXPECT_NEAR(PlanArea(), 400.0f + 25.0f + 100.0f, 1e-2f);
  // Vertices beyond the border must lie on the plane too, so their heights come from extending the
  // grid linearly.
  ExpectVerticesOnTheGrid();
}

TEST_F(FinalMeshTest, RegionWhollyOutsideKeepsOnlyTheIsland) {
  AddOutline(Square(30, 0, 40, 10), InsertType::Region);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  EXPECT_NEAR(PlanArea(), 100.0f, 1e-2f);
  for (int f = 0; f < mesh.getNumFaces(); ++f) EXPECT_GT(Centre(f).x, 30.0f);
}

// Positions used by more than one vertex.
std::set<std::pair<float, float>> RepeatedPositions(const Mesh& mesh) {
  // Keys compare exactly, so vertices count as repeated only when their x and y are equal, not
  // merely close. Height is ignored.
  std::map<std::pair<float, float>, int> seen;
  for (int i = 0; i < mesh.getNumVerts(); ++i) ++seen[{mesh.getVert(i).x, mesh.getVert(i).y}];
  std::set<std::pair<float, float>> repeated;
  for (const auto& [p, n] : seen)
    if (n > 1) repeated.insert(p);
  return repeated;
}

TEST_F(FinalMeshTest, ClosedSplitOutlineSeparatesInsideFromOutsideAndTheBorderStaysJoined) {
  const Ring ring = Square(4, 4, 13, 14);
  AddOutline(ring, InsertType::None, true, true);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  // No vertex is used both by a face inside and by one outside.
  std::vector<int> side(size_t(mesh.getNumVerts()), -1);
  for (int f = 0; f < mesh.getNumFaces(); ++f) {
    const int in = PointInPolygon(Centre(f), ring.data(), 4);
    for (int k = 0; k < 3; ++k) {
      // -1 marks a vertex that no face has used yet. The first face records its side, and each
      // later face using that vertex must agree.
      int& s = side[mesh.faces[size_t(f)].v[k]];
      ASSERT_TRUE(s == -1 || s == in) << "vertex " << mesh.faces[size_t(f)].v[k];
      s = in;
    }
  }
  const auto repeated = RepeatedPositions(mesh);
  EXPECT_FALSE(repeated.empty());
  for (const auto& [x, y] : repeated) {
    // Duplicates may occur only along the ring. One found on the outer border or on a lattice line
    // would mean the mesh came apart elsewhere.
    const bool onRing =
        ((x == 4 || x == 13) && y >= 4 && y <= 14) || ((y == 4 || y == 14) && x >= 4 && x <= 13);
    EXPECT_TRUE(onRing) << x << ", " << y;
  }
  EXPECT_NEAR(PlanArea(), 400.0f, 1e-2f);
}

TEST_F(FinalMeshTest, OpenSplitOutlineSlitsTheMeshWithoutChangingFaces) {
  const Ring chain = {Point2(3, 6), Point2(10, 11), Point2(17, 8)};
  // A closed Region would delete the faces outside it. An open chain encloses nothing, so the area
  // stays 400.
  AddOutline(chain, InsertType::Region, false, false);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  const int faces = mesh.getNumFaces();
  const int verts = mesh.getNumVerts();
  EXPECT_NEAR(PlanArea(), 400.0f, 1e-2f);

  // Rebuilding from the same builder with only this flag changed makes the two results comparable
  // face by face.
  builder.insertOutlines.back().split = true;
  Mesh split;
  ASSERT_TRUE(BuildFinalMesh(builder, split, tm));
  EXPECT_EQ(split.getNumFaces(), faces);
  EXPECT_GT(split.getNumVerts(), verts);
  for (int f = 0; f < faces; ++f) EXPECT_EQ(split.faces[size_t(f)].getMatID(), 0);
  // The slit's two ends stay joined.
  const auto repeated = RepeatedPositions(split);
  // Faces around an end of the chain still connect past it, so one vertex serves them all. At the
  // middle point the chain parts the faces into two groups, which need a vertex each.
  EXPECT_EQ(repeated.count({3.0f, 6.0f}), 0u);
  EXPECT_EQ(repeated.count({17.0f, 8.0f}), 0u);
  EXPECT_EQ(repeated.count({10.0f, 11.0f}), 1u);
}

TEST_F(FinalMeshTest, OutlineWithoutPointsTakesNoPartInClassification) {
  // If this Region were classified, every face would lie outside it and be deleted. The second
  // outline makes the build go beyond the plain mesher mesh.
  AddOutline({}, InsertType::Region);
  AddOutline(Square(5, 5, 9, 9), InsertType::None);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  EXPECT_NEAR(PlanArea(), 400.0f, 1e-2f);
}

TEST_F(FinalMeshTest, OnlyOutlinesWithoutPointsKeepTheMesherMesh) {
  AddOutline({}, InsertType::Region);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  EXPECT_EQ(mesh.getNumFaces(), 32);
  // Material 2 is the mesher's id 3 less 1; a None outline with points would have reset it to 0.
  EXPECT_EQ(mesh.faces[0].getMatID(), 2);
}

TEST_F(FinalMeshTest, ClosedRegionOfOneOrTwoPointsDeletesEveryFace) {
  // Such a ring encloses nothing, so every face centre lies outside it.
  for (const Ring& ring : {Ring{Point2(5, 5)}, Ring{Point2(5, 5), Point2(12, 9)}}) {
    builder.insertOutlines.clear();
    AddOutline(ring, InsertType::Region);
    Mesh out;
    // An empty mesh is a successful result, not a failure.
    ASSERT_TRUE(BuildFinalMesh(builder, out, tm)) << ring.size();
    EXPECT_EQ(out.getNumFaces(), 0) << ring.size();
  }
}

TEST_F(FinalMeshTest, UnknownTypeActsAsNone) {
  AddOutline(Square(5, 5, 9, 9), static_cast<InsertType>(7));
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  EXPECT_NEAR(PlanArea(), 400.0f, 1e-2f);
  for (int f = 0; f < mesh.getNumFaces(); ++f) EXPECT_EQ(mesh.faces[size_t(f)].getMatID(), 0);
}

TEST_F(FinalMeshTest, DegenerateMesherFaceStillGivesTheWholeBorder) {
  // Both added triangles repeat an index and have no area, yet each names a border edge of the
  // lattice: 0-1 at the bottom and 23-24 at the top. Losing part of the border would leave the
  // area short of 400.
  AddFrontTriangle(builder, 0, 0, 1, 3);
  AddFrontTriangle(builder, 24, 23, 23, 3);
  AddOutline(Square(5, 5, 9, 9), InsertType::None);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  EXPECT_NEAR(PlanArea(), 400.0f, 1e-2f);
}

TEST_F(FinalMeshTest, NonFiniteVertexAbandons) {
  builder.front.vertices[7].position.x = std::numeric_limits<float>::quiet_NaN();
  // Without outlines the front mesh is the result, so both the conversion and the whole build must
  // report the bad coordinate.
  EXPECT_FALSE(FrontToMesh(builder, mesh, tm));
  EXPECT_FALSE(BuildFinalMesh(builder, mesh, tm));
}

TEST_F(FinalMeshTest, OverflowingHeightOfARefinedPointAbandons) {
  // The stored heights are finite, at most 4e37. The slope is 2e36 per unit, so extending it to x
  // = 1000 gives 2e39, beyond the largest float.
  SetHeightGrid(builder, 5, 5.0f, Point2(0, 0), [](int x, int) { return 1e37f * float(x); });
  AddOutline({Point2(1000, 10), Point2(1001, 10), Point2(1000, 11)}, InsertType::None);
  EXPECT_FALSE(BuildFinalMesh(builder, mesh, tm));
}

TEST_F(FinalMeshTest, FailedInputAllocationAbandonsWithoutLeaking) {
  AddOutline(Square(5, 5, 9, 9), InsertType::None, true, true);
  // With no failure planned, this successful build counts the allocations; the loop then repeats
  // it and fails each one in turn. The split outline brings the splitting work into the count.
  FailBuilderAllocationAt(0);
  ASSERT_TRUE(BuildFinalMesh(builder, mesh, tm));
  const int64_t allocations = BuilderAllocationCount();
  // Keeps the loop from passing without having tried anything.
  ASSERT_GE(allocations, 3);
  for (int64_t k = 1; k <= allocations; ++k) {
    FailBuilderAllocationAt(k);
    Mesh other;
    EXPECT_FALSE(BuildFinalMesh(builder, other, tm)) << k;
  }
  // The failure setting outlives this test, so it is cleared for the ones that follow.
  FailBuilderAllocationAt(0);
}

}  // namespace

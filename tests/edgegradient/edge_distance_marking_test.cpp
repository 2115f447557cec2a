/*
 * Builds small meshes, collects their marked edges and checks which ones a set of conditions
 * selects. The tables run each mesh twice, as triangles through CollectMesh and converted to an
 * MNMesh through CollectPoly, because the two can differ: hidden diagonals count only in the
 * polygon form. The tables compare numbers of segments; the tests after them look at positions,
 * order and direction, at the empty result and at rounding in the coplanar test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "edgegradient/edge_distance_fixture.h"
#include "edgegradient/edge_distance_marking.h"

namespace {

using namespace edge_distance_test;

EdgeConditions Tests(std::function<void(EdgeConditions&)> set) {
  EdgeConditions c;
  set(c);
  return c;
}

Mesh WithSelectedEdge(Mesh m, int bit) {
  // There is one bit per edge of each face, numbered 3 * face + edge, so bit 0 is the first edge
  // of face 0. The size has to be set before the bit.
  m.edgeSel.SetSize(3 * m.getNumFaces());
  m.edgeSel.Set(bit);
  return m;
}

Mesh PairWithSmoothing(DWORD s0, DWORD s1) {
  // Equal material IDs leave smoothing as the only difference. Groups are bit masks: 1 and 3 share
  // bit 0, while 1 and 2 share nothing.
  Mesh m = MakePair(0, 0);
  m.faces[0].setSmGroup(s0);
  m.faces[1].setSmGroup(s1);
  return m;
}

struct MarkingCase {
  // Becomes the test's name through the generator below, so it has to be unique and hold only
  // letters, digits and underscores.
  std::string name;
  std::function<Mesh()> mesh;
  EdgeConditions conditions;
  size_t triangleMarks;  // visible edges only
  size_t polygonMarks;   // every edge of the polygon form
};

class EdgeMarkingTest : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(EdgeMarkingTest, MarksTheEdgesTheConditionsSelect) {
  const MarkingCase& c = GetParam();
  EXPECT_EQ(CollectMesh(c.mesh(), c.conditions).segments.size(), c.triangleMarks)
      << "triangle mesh";
  EXPECT_EQ(CollectPoly(MNMesh(c.mesh()), c.conditions).segments.size(), c.polygonMarks)
      << "polygon mesh";
}

const EdgeConditions kNone;

// MakePlane(2) has 2 x 2 squares: 6 + 6 = 12 grid edges, 8 of them on the border, and 4 hidden
// diagonals, which make 16 in the polygon form. With no test switched on these all count, whether
// the conditions are joined by AND or OR.
INSTANTIATE_TEST_SUITE_P(
    Conditions, EdgeMarkingTest,
    ::testing::Values(
        MarkingCase{"NoTestAnd", [] { return MakePlane(2); },
                    Tests([](EdgeConditions& c) { c.conditions = CONDITIONS_AND; }), 12, 16},
        MarkingCase{"NoTestOr", [] { return MakePlane(2); }, kNone, 12, 16},
        MarkingCase{"OpenOnClosedMesh", MakeTetrahedron,
                    Tests([](EdgeConditions& c) { c.openEdges = 1; }), 0, 0},
        MarkingCase{"OpenOnPlane", [] { return MakePlane(2); },
                    Tests([](EdgeConditions& c) { c.openEdges = 1; }), 8, 8},
        MarkingCase{"OpenAndComplanar", [] { return MakePlane(2); }, Tests([](EdgeConditions& c) {
                      // A border edge has one face and so no second normal to compare. Even at 180
                      // degrees nothing passes both tests.
                      c.openEdges = 1;
                      c.complanar = 1;
                      c.angle = 180.0f * kDegrees;
                      c.conditions = CONDITIONS_AND;
                    }),
                    0, 0},
        MarkingCase{"ComplanarAngleZero", [] { return MakePlane(2); }, Tests([](EdgeConditions& c) {
                      // Flat neighbours differ by 0 degrees, and 0 is not below a limit of 0: the
                      // limit itself is excluded.
                      c.complanar = 1;
                      c.angle = 0.0f;
                    }),
                    0, 0},
        MarkingCase{"FoldAtAngle90", MakeFold, Tests([](EdgeConditions& c) {
                      c.complanar = 1;
                      c.angle = 90.0f * kDegrees;
                    }),
                    0, 0},
        MarkingCase{"FoldAtAngle90_01", MakeFold, Tests([](EdgeConditions& c) {
                      // Just past the fold's 90 degrees the edge counts; at 90 exactly, in the
                      // case before, it does not.
                      c.complanar = 1;
                      c.angle = 90.01f * kDegrees;
                    }),
                    1, 1},
        MarkingCase{"SelectedOnly", [] { return WithSelectedEdge(MakePlane(2), 0); },
                    Tests([](EdgeConditions& c) { c.selectionOnly = 1; }), 1, 1},
        MarkingCase{"SmoothEqualsSharedGroup", [] { return PairWithSmoothing(1, 3); },
                    Tests([](EdgeConditions& c) {
                      c.smooth = 1;
                      c.smoothEq = EQUALITY_EQUALS;
                    }),
                    1, 1},
        MarkingCase{"SmoothDifferenceSharedGroup", [] { return PairWithSmoothing(1, 3); },
                    Tests([](EdgeConditions& c) {
                      c.smooth = 1;
                      c.smoothEq = EQUALITY_DIFFERENCE;
                    }),
                    0, 0},
        MarkingCase{"SmoothDifferenceNoSharedGroup", [] { return PairWithSmoothing(1, 2); },
                    Tests([](EdgeConditions& c) { c.smooth = 1; }), 1, 1},
        MarkingCase{"MaterialDifference", [] { return MakePair(2, 3); },
                    Tests([](EdgeConditions& c) { c.matId = 1; }), 1, 1}),
    [](const ::testing::TestParamInfo<MarkingCase>& info) { return info.param.name; });

// Block values MatId1 = 1 and MatId2 = 2, held 0-based.
struct RangeCase {
  // In EQUALS mode the pair counts in either order: 0,1 and 1,0 mark, 0,0 does not. DIFFERENCE
  // does not simply compare the faces with each other, since 5,5 marks though both are alike. A
  // mode that is neither value, such as 7, marks nothing.
  int mode;
  MtlID m0, m1;
  bool marked;
};

class MaterialRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(MaterialRangeTest, ComparesTheFacesWithTheIdPair) {
  const RangeCase& r = GetParam();
  EdgeConditions c;
  c.matId = 1;
  c.matIdEq = r.mode;
  c.matIdRange = 1;
  c.matId1 = 0;
  c.matId2 = 1;
  const size_t expected = r.marked ? 1 : 0;
  EXPECT_EQ(CollectMesh(MakePair(r.m0, r.m1), c).segments.size(), expected);
  EXPECT_EQ(CollectPoly(MNMesh(MakePair(r.m0, r.m1)), c).segments.size(), expected);
}

INSTANTIATE_TEST_SUITE_P(IdPairs, MaterialRangeTest,
                         ::testing::Values(RangeCase{EQUALITY_EQUALS, 0, 1, true},
                                           RangeCase{EQUALITY_EQUALS, 1, 0, true},
                                           RangeCase{EQUALITY_EQUALS, 0, 0, false},
                                           RangeCase{EQUALITY_DIFFERENCE, 0, 1, true},
                                           RangeCase{EQUALITY_DIFFERENCE, 5, 5, true},
                                           RangeCase{EQUALITY_DIFFERENCE, 0, 0, false},
                                           RangeCase{7, 0, 1, false}));

TEST(EdgeMarkingTest, OpenEdgesOfAPlaneAreExactlyItsBorder) {
  EdgeConditions c;
  c.openEdges = 1;
  for (const EdgeDistanceEntry& e :
       {CollectMesh(MakePlane(3), c), CollectPoly(MNMesh(MakePlane(3)), c)}) {
    // Three edges on each of four sides. The count alone could hide an inner edge, so each segment
    // must also lie on x or y = 0 or 3.
    ASSERT_EQ(e.segments.size(), 12u);
    for (const EdgeSegment& s : e.segments) {
      const bool alongX = s.a.y == s.b.y && (s.a.y == 0.0f || s.a.y == 3.0f);
      const bool alongY = s.a.x == s.b.x && (s.a.x == 0.0f || s.a.x == 3.0f);
      EXPECT_TRUE(alongX || alongY) << s.a.x << "," << s.a.y << " - " << s.b.x << "," << s.b.y;
    }
  }
}

TEST(EdgeMarkingTest, ClosedMeshWithOpenEdgesAnswersFarEverywhere) {
  EdgeConditions c;
  c.openEdges = 1;
  const EdgeDistanceEntry e = CollectMesh(MakeTetrahedron(), c);
  EXPECT_TRUE(e.cells.empty());
  for (const Point3& p : {Point3(0, 0, 0), Point3(0.2f, 0.2f, 0.2f), Point3(5, -3, 1)}) {
    Point3 q;
    // With no segments the answer is the fixed far value 1.0e9, however near the point is to the
    // mesh.
    EXPECT_EQ(e.NearestEdgeDistance(p, q), 1.0e9f);
  }
}

TEST(EdgeMarkingTest, SegmentsFollowTheEdgeListOrderFromFirstToSecondVertex) {
  const Mesh plane = MakePlane(1);
  const EdgeDistanceEntry e = CollectMesh(plane, kNone);
  // Face 0 (0, 1, 3) gives 0-1 and 1-3; its diagonal 3-0 is hidden; face 1 adds 3-2 and 2-0.
  ASSERT_EQ(e.segments.size(), 4u);
  EXPECT_EQ(e.segments[0].a, plane.verts[0]);
  EXPECT_EQ(e.segments[0].b, plane.verts[1]);
  EXPECT_EQ(e.segments[1].a, plane.verts[1]);
  EXPECT_EQ(e.segments[1].b, plane.verts[3]);
  EXPECT_EQ(e.segments[3].a, plane.verts[2]);
  EXPECT_EQ(e.segments[3].b, plane.verts[0]);
  EXPECT_EQ(e.boxMin, Point3(0, 0, 0));
  EXPECT_EQ(e.boxMax, Point3(1, 1, 0));
}

// Flat quads split along their diagonal; their unit normals' dot product can round above 1.
struct TiltedQuad {
  Point3 p[4];
};

// Each row keeps p[0] + p[2] = p[1] + p[3], which makes it a flat parallelogram: in the third, z
// gives 0 + 0.3 = 0.1 + 0.2.
const TiltedQuad kTiltedQuads[] = {
    {{{0, 0, 0}, {1, 0, 0.25f}, {1, 1, 0.25f}, {0, 1, 0}}},
    {{{0, 0, 0}, {1, 0, 0.3f}, {1, 1, 0.3f}, {0, 1, 0}}},
    {{{0, 0, 0}, {1, 0, 0.1f}, {1, 1, 0.3f}, {0, 1, 0.2f}}},
    {{{0, 0, 0}, {2, 0, 0.7f}, {2, 3, 1.6f}, {0, 3, 0.9f}}},
    {{{0, 0, 0}, {1, 0, 0.6f}, {1, 1, 0.9f}, {0, 1, 0.3f}}},
};

Mesh QuadMesh(const TiltedQuad& q) {
  // Both triangles wind the same way, so their normals point to one side and the dot product is
  // near 1, not -1.
  return MakeMesh({q.p[0], q.p[1], q.p[2], q.p[3]}, {TriFace{{0, 1, 2}}, TriFace{{0, 2, 3}}});
}

TEST(EdgeMarkingTest, SomeTiltedFlatQuadRoundsAboveOne) {
  bool above = false;
  for (const TiltedQuad& q : kTiltedQuads) {
    const Mesh m = QuadMesh(q);
    // Proves that the table is useful to the next test. The acos of a value above 1 is NaN, which
    // fails any comparison with an angle, and only such a quad would show it.
    const float dot = Normalize(MeshFaceNormal(m, 0)) % Normalize(MeshFaceNormal(m, 1));
    above = above || dot > 1.0f;
  }
  EXPECT_TRUE(above);
}

TEST(EdgeMarkingTest, ComplanarMarksExactlyTheDiagonalOfATiltedFlatQuad) {
  EdgeConditions c;
  c.complanar = 1;
  c.angle = 0.1f * kDegrees;
  for (const TiltedQuad& q : kTiltedQuads) {
    for (const EdgeDistanceEntry& e :
         {CollectMesh(QuadMesh(q), c), CollectPoly(MNMesh(QuadMesh(q)), c)}) {
      ASSERT_EQ(e.segments.size(), 1u);
      const EdgeSegment& s = e.segments[0];
      // Either direction will do here; the outer edges have a single face each, which leaves the
      // diagonal.
      EXPECT_TRUE((s.a == q.p[0] && s.b == q.p[2]) || (s.a == q.p[2] && s.b == q.p[0]));
    }
  }
}

TEST(EdgeMarkingTest, DegenerateFaceIsNeverCoplanar) {
  // A zero normal has no direction, so even the widest angle must not accept it, on either side.
  // The last line shows that a real pair passes.
  EXPECT_FALSE(CoplanarTest(Point3(), Point3(0, 0, 1), 180.0f * kDegrees));
  EXPECT_FALSE(CoplanarTest(Point3(0, 0, 1), Point3(), 180.0f * kDegrees));
  EXPECT_TRUE(CoplanarTest(Point3(0, 0, 1), Point3(0, 0, 1), 0.1f * kDegrees));
}

}  // namespace
